/*
 * Keeps the canvas picture as RGBA bytes in memory and shows it through a texture on the material:
 * painting changes the bytes, and an upload then copies the whole picture or just the painted
 * rectangle to the texture. Start and SetDrawingTexture settle the canvas size that the buffers
 * are measured by, and the brush setters fill in the settings that painting and recorded steps
 * take from here. A tap runs from screen point to ray to canvas pixel, then through a fill, an
 * upload and an undo step handed to the undo manager.
 */
#include "paint/Tintora.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "paint/ArtSchoolHooks.h"
#include "paint/FloodFillTools.h"
#include "paint/PaintUndoManager.h"
#include "paint/PaintUtils.h"

namespace paint {

using engine::Concat;
using engine::Debug;
using engine::Texture2D;

void Tintora::RegisterMethods(engine::MethodRegistrar<Tintora>& m) {
    m.Add("ClearImage", &Tintora::ClearImage);
    m.Add("ReadClearingImage", &Tintora::ReadClearingImage);
    m.Add("DrawOnPointerUp", &Tintora::DrawOnPointerUp);
    m.Add("UpdateTexture", &Tintora::UpdateTexture);
    m.Add("ReadCurrentCustomBrush", &Tintora::ReadCurrentCustomBrush);
    m.Add("SetMaskTextureMode", &Tintora::SetMaskTextureMode);
    m.Add("EquilizePixelUVs", &Tintora::EquilizePixelUVs);
}

// Null when the object has no renderer, so callers test the result before using it.
engine::Material* Tintora::CanvasMaterial() const {
    auto* renderer = GetComponent<engine::Renderer>();
    return renderer ? &renderer->material() : nullptr;
}

// The canvas size has to be settled before any buffer is made. The mask image sets it first, and a
// texture already on the material overrides that: with a 512 x 512 mask and a 1024 x 1024 texture
// the canvas becomes 1024 x 1024, and the mask is refused further down.
void Tintora::Start() {
    pixelUVs.assign(kFingerSlots, {});
    pixelUVOlds.assign(kFingerSlots, {});
    pixelUV_olders.assign(kFingerSlots, {});

    if (createCanvasMesh)
        BuildCanvasMesh();
    else
        CheckCanvasParts();

    engine::Material* material = CanvasMaterial();
    if (useMaskImage) {
        const std::string materialName = material ? material->name() : std::string();
        if (!maskTex) {
            Debug::LogWarning("maskImage is not assigned. Setting 'useMaskImage' to false");
            // The mask read further down relies on this: while useMaskImage is still on there,
            // maskTex is set.
            useMaskImage = false;
        } else if (materialName.starts_with("CanvasWithAlpha") || materialName.starts_with("CanvasDefault")) {
            Debug::LogWarning(
                "CanvasWithAlpha and CanvasDefault materials do not support using MaskImage (layer). Disabling "
                "'useMaskImage'");
            Debug::LogWarning(
                "CanvasWithAlpha and CanvasDefault materials do not support using MaskImage (layer). Disabling "
                "'useMaskLayerOnly'");
            useMaskImage = false;
            useMaskLayerOnly = false;
            maskTex = nullptr;
        } else {
            texWidth = maskTex->width();
            texHeight = maskTex->height();
            if (material) material->SetTexture("_MaskTex", maskTex);
        }
    }

    if (!material) {
        Debug::LogError("TRQ: the canvas has no renderer with a material; the picture is not shown on it");
    } else if (!material->HasProperty(targetTexture)) {
        Debug::LogError(Concat("Fatal error: Current shader doesn't have a property: '", targetTexture, "'"));
    }

    if (material && material->GetTexture(targetTexture)) {
        usingClearingImage = true;
        const auto& shown = material->GetTexture(targetTexture);
        texWidth = shown->width();
        texHeight = shown->height();
        pixels.assign(BufferSize(), 0);
        tex = std::make_shared<Texture2D>(texWidth, texHeight, engine::TextureFormat::RGBA32, false);
        // Has to run before tex goes onto the material. Afterwards it would find tex itself there,
        // copy nothing and keep an empty clearing image.
        ReadClearingImage();
        material->SetTexture(targetTexture, tex);
    } else if (PixelCount() > 0) {
        tex = std::make_shared<Texture2D>(texWidth, texHeight, engine::TextureFormat::RGBA32, false);
        if (material) material->SetTexture(targetTexture, tex);
        pixels.assign(BufferSize(), 0);
    }
    // Without a mask image or a texture on the material the canvas gets its size from the first drawing
    // texture that a caller sets.

    ClearImage();
    if (tex) {
        tex->SetFilterMode(filterMode);
        tex->SetWrapMode(engine::TextureWrapMode::Clamp);
    }
    if (useMaskImage) {
        // Compared again because the material's texture may have replaced the size taken from the
        // mask.
        if (maskTex->width() == texWidth && maskTex->height() == texHeight) {
            maskPixels = PaintUtils::TextureToBytes(*maskTex);
            fillScratch.ForgetMask();
        } else
            Debug::LogError("TRQ: the mask image does not match the canvas size; no mask read");
    }
    // Taken after ClearImage, so the undo base is the cleared picture and not the zeroed buffer.
    if (undoEnabled) undoPixels = PackedPicture(pixels);
    if (useLockArea) {
        lockMaskPixels.assign(LockSize(), 0);
        fillScratch.ForgetLock();
    }
    if (customBrush) ReadCurrentCustomBrush();
}

void Tintora::CheckCanvasParts() const {
    if (!GetComponent<engine::MeshCollider>())
        Debug::LogError(
            Concat("TRQ: '", gameObject()->name, "' has no MeshCollider: ray casts to the canvas will fail"));
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh())
        Debug::LogWarning(
            Concat("TRQ: '", gameObject()->name, "' has no mesh or mesh filter: the canvas will not be visible"));
}

// Builds a quad over the rectangle's corners. The transform scales the mesh again when it is
// drawn, so each corner is first divided by the product of the scales from this object up to the
// root: under a total scale of 2, a corner at x = 200 is stored as 100 and appears at 200.
void Tintora::BuildCanvasMesh() {
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    const std::shared_ptr<engine::Mesh>& mesh = filter->mesh();
    mesh->Clear();

    engine::Vector3 scale = transform()->localScale();
    for (engine::Transform* t = transform()->parent(); t; t = t->parent())
        scale = engine::Vector3::Scale(scale, t->localScale());
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    std::array<engine::Vector3, 4> corners{{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}};
    if (rect) {
        const engine::Vector3 placed = transform()->position();
        // At the origin, the world corners come out relative to the object's own position, as mesh
        // vertices must be. The old position is put back straight after.
        transform()->SetPosition(engine::Vector3::zero());
        corners = rect->GetWorldCorners();
        transform()->SetPosition(placed);
    } else {
        Debug::LogWarning("TRQ: the canvas has no rectangle; its quad is the unit square");
    }
    // A scale of zero leaves the coordinate as it is, instead of turning it into infinity or NaN.
    auto divide = [](float v, float s) { return s != 0.0f ? v / s : v; };
    std::vector<engine::Vector3> vertices;
    for (const engine::Vector3& c : corners)
        vertices.push_back({divide(c.x, scale.x), divide(c.y, scale.y), divide(c.z, scale.z)});
    mesh->SetVertices(vertices);
    // The corners run bottom left, top left, top right, bottom right, as in the default square
    // above. The texture coordinates follow the same order, and the two triangles share the
    // diagonal from corner 0 to corner 2.
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    mesh->SetTangents(std::vector<engine::Vector4>(4, engine::Vector4{1, 0, 0, -1}));
    // Gives Aim something to hit: it accepts only a ray that strikes a collider of this object.
    gameObject()->AddComponent<engine::MeshCollider>();
}

namespace {
// What names the pixels of a texture: its content id while its pixels are its uploaded copy, which that id
// names; 0 (not known) while it keeps pixels of its own, which may have changed since they were uploaded.
uint64_t ContentOf(const Texture2D& texture) {
    const engine::Color32* pixels = texture.PixelsInPlace();
    return pixels && pixels == texture.uploaded().data() ? texture.contentId() : 0;
}
}  // namespace

// A reused texture still holds its old pixels, so the caller uploads new ones unless they are
// known to be right. The modes are reset because an earlier page may have changed them; a caller
// that wants another mode sets it after this call.
void Tintora::ReuseOrMake(std::shared_ptr<Texture2D>& texture, int width, int height) {
    if (texture && texture->width() == width && texture->height() == height &&
        texture->format() == engine::TextureFormat::RGBA32) {
        // As a new texture has them.
        texture->SetFilterMode(engine::FilterMode::Bilinear);
        texture->SetWrapMode(engine::TextureWrapMode::Repeat);
        return;
    }
    texture = std::make_shared<Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
}

// Makes the page the new picture and takes the canvas size from it. The bytes are read and
// uploaded only when the page is not already in place, but the texture is bound and the undo base
// renewed either way.
bool Tintora::SetDrawingTexture(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) {
        Debug::LogError("TRQ: SetDrawingTexture without a texture; the canvas stays as it was");
        return false;
    }
    texWidth = texture->width();
    texHeight = texture->height();
    // The same page again on a picture that nothing painted or uploaded since it was laid is there already.
    const uint64_t source = ContentOf(*texture);
    // Decided before ReuseOrMake, which may replace tex. The source id tells whether it is the
    // same page, the id of tex whether anything was uploaded since, and an empty painted rectangle
    // whether bytes were changed without an upload. A source of 0 is unknown content and never
    // counts as the same page.
    const bool laid = source != 0 && source == pageSource_ && tex && tex->contentId() == pageShown_ &&
                      painted.empty() && pixels.size() == BufferSize();
    ReuseOrMake(tex, texWidth, texHeight);
    if (!laid) {
        PaintUtils::ReadTextureBytes(*texture, pixels);
        PrepareFillMemory();
        UploadPicture();
        pageSource_ = source;
        // Read after the upload, because the id names the uploaded pixels. An id taken earlier
        // would not match on the next call, and the page would be laid again.
        pageShown_ = tex->contentId();
    }
    if (engine::Material* material = CanvasMaterial()) material->SetTexture(targetTexture, tex);
    if (createCanvasMesh) {
        // The raw image takes over showing the picture. The collider is left alone, so rays still
        // find the canvas.
        if (auto* meshRenderer = GetComponent<engine::MeshRenderer>()) meshRenderer->SetEnabled(false);
        if (auto* rawImage = GetComponent<engine::RawImage>()) {
            rawImage->SetTexture(tex);
            rawImage->SetEnabled(true);
        }
    }
    if (undoEnabled) undoPixels = PackedPicture(pixels);
    return true;
}

bool Tintora::SetMandalaTexture(const std::shared_ptr<Texture2D>& texture, engine::FilterMode mode) {
    if (!SetDrawingTexture(texture)) return false;
    // Set afterwards, because SetDrawingTexture puts the filter back to bilinear when it reuses
    // the texture.
    tex->SetFilterMode(mode);
    return true;
}

// The drawing must have the canvas's size, so the page is set before its mask.
bool Tintora::SetMandalaMask(const std::shared_ptr<Texture2D>& texture, engine::FilterMode mode) {
    if (!texture) {
        Debug::LogError("TRQ: SetMandalaMask without a drawing; the mask stays as it was");
        return false;
    }
    if (texture->width() != texWidth || texture->height() != texHeight) {
        Debug::LogError(Concat("TRQ: SetMandalaMask: the drawing is ", texture->width(), " x ", texture->height(),
                               ", the canvas ", texWidth, " x ", texHeight, "; the mask stays as it was"));
        return false;
    }
    // The mask of the same drawing again, while the mask and its texture are as it left them, is there already.
    const uint64_t source = ContentOf(*texture);
    // Also decided before the texture is reused or replaced. The id of maskToShow reveals an
    // upload by someone else, and the size check a maskPixels that no longer covers the canvas.
    const bool made = source != 0 && source == fillScratch.maskDrawing && maskToShow &&
                      maskToShow->contentId() == maskShown_ && maskPixels.size() == BufferSize();
    ReuseOrMake(maskToShow, texWidth, texHeight);
    maskToShow->SetFilterMode(mode);
    if (!made) MakeMask(*texture, source);
    // The outline is looked for on the first child alone. A canvas without that child, or without
    // a raw image on it, still gets its mask for filling.
    if (transform()->childCount() > 0)
        if (auto* outline = transform()->GetChild(0)->gameObject()->GetComponent<engine::RawImage>())
            outline->SetTexture(maskToShow);
    return true;
}

// Turns the drawing into a mask of two values, each channel on its own and alpha included: a texel
// of (200, 50, 77, 255) becomes (255, 0, 255, 255). The texture shown and the bytes used for
// filling are the same data.
void Tintora::MakeMask(const Texture2D& texture, uint64_t source) {
    if (const engine::Color32* texels = texture.PixelsInPlace()) {
        // The bytes as they are, read where the drawing keeps them: a byte b reads as the channel b / 255,
        // which is above 0.3 exactly when b > 76.
        maskPixels.resize(BufferSize());
        PaintUtils::Binarise(reinterpret_cast<const uint8_t*>(texels), maskPixels.size(), 76, maskPixels.data());
    } else {
        const std::vector<engine::Color> drawing = texture.GetPixels();
        maskPixels.resize(drawing.size() * 4);
        auto binary = [](float channel) -> uint8_t { return channel > 0.3f ? 255 : 0; };
        for (size_t i = 0; i < drawing.size(); ++i) {
            maskPixels[i * 4] = binary(drawing[i].r);
            maskPixels[i * 4 + 1] = binary(drawing[i].g);
            maskPixels[i * 4 + 2] = binary(drawing[i].b);
            maskPixels[i * 4 + 3] = binary(drawing[i].a);
        }
    }
    fillScratch.ForgetMask();
    maskToShow->UploadRawTextureData(maskPixels);
    // Set after ForgetMask, so that nothing the call resets can undo it. Together with the id
    // below it lets SetMandalaMask recognise this mask the next time.
    fillScratch.maskDrawing = source;
    maskShown_ = maskToShow->contentId();
}

// Fills tex from the material's texture when that is another texture of the same size, then keeps
// the bytes of tex as the clearing image. When the material already shows tex, whatever tex holds
// at that moment becomes the clearing image.
void Tintora::ReadClearingImage() {
    if (!tex) {
        Debug::LogError("TRQ: ReadClearingImage before the canvas has a texture");
        return;
    }
    engine::Material* material = CanvasMaterial();
    const std::shared_ptr<Texture2D> shown = material ? material->GetTexture(targetTexture) : nullptr;
    if (shown && shown != tex) {
        if (shown->width() == tex->width() && shown->height() == tex->height())
            tex->SetPixels32(shown->GetPixels32());
        else
            Debug::LogError("TRQ: the material's texture does not match the canvas size; not copied");
    }
    tex->Apply();
    clearPixels = PaintUtils::TextureToBytes(*tex);
}

void Tintora::ClearImage() {
    if (PixelCount() == 0) return;
    // A clearing image is used only if it covers the canvas exactly. SetDrawingTexture can change
    // the canvas size without reading the clearing image again, and clearing then falls back to
    // clearColor.
    if (usingClearingImage && clearPixels.size() == BufferSize()) {
        pixels = clearPixels;
    } else {
        if (usingClearingImage)
            Debug::LogWarning("TRQ: the clearing image does not match the canvas size; clearing to clearColor");
        pixels.resize(BufferSize());
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = clearColor.r;
            pixels[i + 1] = clearColor.g;
            pixels[i + 2] = clearColor.b;
            pixels[i + 3] = clearColor.a;
        }
    }
    UploadPicture();
}

// A missing texture gives false without a log, as before the first page is set; a size that does
// not match is logged.
bool Tintora::PictureFitsTexture() const {
    if (!tex) return false;
    if (tex->width() == texWidth && tex->height() == texHeight && HasPicture()) return true;
    Debug::LogError("TRQ: the picture does not match the canvas texture; not uploaded");
    return false;
}

void Tintora::UploadPicture() {
    if (!PictureFitsTexture()) return;
    tex->UploadRawTextureData(pixels);
    // The whole picture has gone up, so no painted rectangle is left waiting. When the check above
    // fails, the rectangle is kept.
    painted = {};
}

void Tintora::UploadPainted() {
    if (painted.empty() || !PictureFitsTexture()) return;
    // x1 and y1 lie just past the painted area: x0 = 10 and x1 = 14 upload the 4 columns 10 to 13.
    tex->UploadRawTextureBlock(pixels, painted.x0, painted.y0, painted.x1 - painted.x0, painted.y1 - painted.y0);
    painted = {};
}

// However often the flag was raised since the last call, this makes one upload, and only of the
// painted rectangle.
void Tintora::UpdateTexture() {
    if (!textureNeedsUpdate) return;
    textureNeedsUpdate = false;
    UploadPainted();
}

void Tintora::CopyUndoPixels(std::vector<uint8_t>& destiniation) const { destiniation = undoPixels.Unpacked(); }

void Tintora::ReadCurrentCustomBrush() {
    if (!customBrush) return;
    customBrushWidth = customBrush->width();
    customBrushHeight = customBrush->height();
    customBrushBytes = PaintUtils::TextureToBytes(*customBrush);
}

// Without a texture the earlier pattern stays in force. Size and bytes change together, because a
// texel's position in the bytes is worked out from the width.
void Tintora::ReadCurrentCustomPattern(const std::shared_ptr<Texture2D>& patternTexture) {
    if (!patternTexture) return;
    pattenTexture = patternTexture;
    customPatternWidth = patternTexture->width();
    customPatternHeight = patternTexture->height();
    patternBrushBytes = PaintUtils::TextureToBytes(*patternTexture);
}

bool Tintora::SetBitmapBrush(const std::shared_ptr<Texture2D>& brushTexture, BrushProperties brushType,
                             bool isAditiveBrush, bool brushCanDrawOnBlack, engine::Color brushColor,
                             bool usesLockMasks, bool useBrushAlpha, const std::shared_ptr<Texture2D>& brushPattern) {
    if (!brushTexture) {
        Debug::LogError("TRQ: SetBitmapBrush without a brush texture; the tool stays as it was");
        return false;
    }
    customBrush = brushTexture;
    brushSize = brushTexture->width();
    ReadCurrentCustomBrush();
    useAdditiveColors = isAditiveBrush;
    brushMode = brushType;
    canDrawOnBlack = brushCanDrawOnBlack;
    paintColor = PaintUtils::ColorToBytes(brushColor);
    // One argument sets three flags, so a locking bitmap brush takes the branch of
    // CreateAreaLockMask with both threshold and mask, and any other bitmap brush the plain one.
    useLockArea = useMaskLayerOnly = useThreshold = usesLockMasks;
    useCustomBrushAlpha = useBrushAlpha;
    if (brushPattern) ReadCurrentCustomPattern(brushPattern);
    isLinePaint = false;
    return true;
}

bool Tintora::SetVectorBrush(VectorBrush type, int sizeX, int sizeY, engine::Color brushColor,
                             const std::shared_ptr<Texture2D>& pattern, bool isAditiveBrush, bool brushCanDrawOnBlack,
                             bool usesLockMasks, bool useBrushAlpha) {
    vectorBrushType = type;
    drawMode = DrawMode::Default;
    // With a pattern, brushColor is ignored and paintColor keeps its earlier value.
    if (pattern) {
        ReadCurrentCustomPattern(pattern);
        brushMode = BrushProperties::Pattern;
    } else {
        paintColor = PaintUtils::ColorToBytes(brushColor);
        brushMode = BrushProperties::Default;
    }
    useAdditiveColors = isAditiveBrush;
    canDrawOnBlack = brushCanDrawOnBlack;
    useCustomBrushAlpha = useBrushAlpha;
    // Only this flag changes here. useThreshold and useMaskLayerOnly stay as the previous tool
    // left them, and CreateAreaLockMask goes on choosing by them.
    useLockArea = usesLockMasks;
    brushSize = sizeX;
    customBrushWidth = sizeY;
    customBrushHeight = sizeX;
    isLinePaint = false;
    return true;
}

bool Tintora::SetFloodFIllBrush(engine::Color floodColor, bool usesLockMasks) {
    // DrawOnPointerUp fills in this mode only.
    drawMode = DrawMode::FloodFill;
    isLinePaint = false;
    paintColor = PaintUtils::ColorToBytes(floodColor);
    useLockArea = usesLockMasks;
    return true;
}

void Tintora::SetLineBrush(int sizeOfBrush, int edgeSize, engine::Color color,
                           const std::shared_ptr<Texture2D>& lineCorePattern,
                           const std::shared_ptr<Texture2D>& lineEdgePattern) {
    brushSize = sizeOfBrush;
    isLinePaint = true;
    paintColor = PaintUtils::ColorToBytes(color);
    lineEdgeSize = edgeSize;
    useAdditiveColors = false;
    useLockArea = false;
    useMaskImage = false;
    if (lineCorePattern) {
        isPatternLine = true;
        ReadCurrentCustomPattern(lineCorePattern);
    }
    if (edgeSize > 0 && !lineEdgePattern) {
        Debug::LogWarning("Line edge set, but no pattern for line edge assigned!");
    } else if (lineEdgePattern) {
        customBrush = lineEdgePattern;
        ReadCurrentCustomBrush();
    }
    // Comes last, because reading the edge texture has just set both to that texture's size.
    customBrushWidth = customBrushHeight = sizeOfBrush;
}

void Tintora::SetMaskTextureMode() {
    useLockArea = true;
    useMaskImage = true;
    if (!maskTex) {
        Debug::LogError("TRQ: SetMaskTextureMode without a mask image; no mask read");
        return;
    }
    // The mask is looked up by canvas position, so only one of the canvas's size is read.
    // Otherwise the bytes read earlier stay.
    if (maskTex->width() == texWidth && maskTex->height() == texHeight) {
        maskPixels = PaintUtils::TextureToBytes(*maskTex);
        fillScratch.ForgetMask();
    } else
        Debug::LogError("TRQ: the mask image does not match the canvas size; no mask read");
    if (engine::Material* material = CanvasMaterial()) material->SetTexture("_MaskTex", maskTex);
}

// The limit itself still matches: with a threshold of 10, 120 and 130 match, 120 and 131 do not.
bool Tintora::CompareThreshold(uint8_t a, uint8_t b) const { return std::abs(int(a) - int(b)) <= paintThreshold; }

void Tintora::CreateAreaLockMask(int x, int y) {
    // The case with both flags is tested first, since either of the single tests below would catch
    // it as well.
    if (useThreshold && useMaskLayerOnly)
        FloodFillTools::LockAreaFillWithThresholdMaskOnly(x, y, *this);
    else if (useThreshold)
        FloodFillTools::LockMaskFillWithThreshold(x, y, *this);
    else if (useMaskLayerOnly)
        FloodFillTools::LockAreaFillMaskOnly(x, y, *this);
    else
        FloodFillTools::LockAreaFill(x, y, *this);
}

void Tintora::FillAt(int x, int y) {
    // The smart fill goes before the other flags: while it is on, useThreshold and
    // useMaskLayerOnly do not affect the choice of fill.
    if (useSmartFloodFill)
        FloodFillTools::FloodFillAutoMaskWithThreshold(x, y, *this);
    else
        FillByFlags(x, y);
}

void Tintora::FillByFlags(int x, int y) {
    if (useThreshold && useMaskLayerOnly)
        FloodFillTools::FloodFillMaskOnlyWithThreshold(x, y, *this);
    else if (useThreshold)
        FloodFillTools::FloodFillWithTreshold(x, y, *this);
    else if (useMaskLayerOnly)
        FloodFillTools::FloodFillMaskOnly(x, y, *this);
    else
        FloodFillTools::FloodFill(x, y, *this);
}

std::optional<engine::Vector2> Tintora::Aim(engine::Vector2 screenPoint) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    return AimAlong(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0}));
}

// Gives the canvas pixel a ray meets, or nothing when it misses or meets another object first. The
// hit is stored in both of the cases where something was struck, so hit may describe an object
// other than the canvas.
std::optional<engine::Vector2> Tintora::AimAlong(const engine::Ray& ray) {
    engine::RaycastHit found;
    if (!engine::Physics::Raycast(ray, found, std::numeric_limits<float>::infinity(), paintLayerMask))
        return std::nullopt;
    hit = found;
    if (!found.collider || found.collider->gameObject() != gameObject()) return std::nullopt;
    // A hit on the far edge (texture coordinate 1) would address the pixel just past the canvas.
    auto inside = [](float v, int size) { return v >= float(size) ? float(size - 1) : std::max(v, 0.0f); };
    // On a canvas 1024 wide, a texture coordinate of 0.5 gives 512, and 1 gives 1024, which is
    // pulled back to 1023. The fraction is kept; callers cut it off when they need an index.
    return engine::Vector2{inside(found.textureCoord.x * float(texWidth), texWidth),
                           inside(found.textureCoord.y * float(texHeight), texHeight)};
}

// Falls back to the mouse when the alternative ray is off, has no source or there is no main
// camera.
engine::Vector2 Tintora::PointerScreenPosition() const {
    if (useAlternativeRay && raySource) {
        if (engine::Camera* camera = engine::Camera::main()) {
            const engine::Vector3 screen = camera->WorldToScreenPoint(raySource->transform()->position());
            return {screen.x, screen.y};
        }
    }
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return {mouse.x, mouse.y};
}

bool Tintora::KeepsArmingIn(const char* sceneName) const {
    return engine::SceneManager::GetActiveScene().name == sceneName;
}

// DrawOnPointerUp needs both flags, so after this a tap fills nothing until they are set again.
void Tintora::Disarm() {
    drawEnabled = false;
    drawIntended = false;
}

void Tintora::DrawOnPointerUp() {
    // Runs for every pointer release, also when the checks below end the call without a fill.
    ArtSchoolHooks::Painted();
    if (drawMode != DrawMode::FloodFill || !drawIntended || !drawEnabled) return;
    const std::optional<engine::Vector2> point = Aim(PointerScreenPosition());
    if (!point) {
        wentOutside = true;
        return;
    }
    pixelUVOld = pixelUV;
    pixelUV = *point;
    const int x = int(pixelUV.x), y = int(pixelUV.y);
    // The fourth byte of a mask pixel is its alpha. With filling limited to the mask layer, a tap
    // where it is 255 fills nothing and records no step.
    if (useMaskLayerOnly && HasMask() && maskPixels[ByteIndex(x, y) + 3] == 255) return;
    if (floodFillDrawn) return;
    // Raised for the length of the fill, upload and recording, so a call arriving in between
    // returns at the test above.
    floodFillDrawn = true;
    FillAt(x, y);
    textureNeedsUpdate = true;
    UpdateTexture();
    if (undoEnabled) {
        OpenStep(UStep::kFill);
        // The point is recorded as aimed, fraction included; the whole numbers above serve the
        // fill only.
        drawUndoStep->drawCoordinates.push_back(pixelUV);
        HandOverStep();
    }
    floodFillDrawn = false;
    if (!KeepsArmingIn(kTapFillScene)) Disarm();
}

// Paints one point where the forward direction of the given object meets the canvas. The parameter
// hides the member raySource, which PointerScreenPosition uses.
void Tintora::ImmediateDraw(engine::GameObject* raySource) {
    if (!raySource) {
        Debug::LogError("TRQ: ImmediateDraw without a ray source; nothing painted");
        return;
    }
    const engine::Transform* source = raySource->transform();
    const std::optional<engine::Vector2> point = AimAlong(engine::Ray(source->position(), source->forward()));
    if (!point || !PaintPointTool(*point)) return;
    textureNeedsUpdate = true;
    UpdateTexture();
    // Recorded, because an undo rebuilds the picture from the recorded steps and would lose this paint
    // otherwise. A stroke in progress keeps its own open step.
    if (undoEnabled) {
        std::shared_ptr<UStep> step = NewStep(StrokeStepType());
        step->drawCoordinates.push_back(*point);
        HandOver(std::move(step));
    }
}

bool Tintora::IsRaycastInsideMask(engine::Vector2 screenPosition) {
    if (!HasLock()) return false;
    const std::optional<engine::Vector2> point = Aim(screenPosition);
    // The lock mask has one byte per pixel, hence PixelIndex and not ByteIndex, which addresses
    // the four bytes of a picture pixel. A value of 1 marks a pixel inside.
    return point && lockMaskPixels[PixelIndex(int(point->x), int(point->y))] == 1;
}

// The settings are taken from the engine at this moment, so a step is made while the tool that
// paints it is still set.
std::shared_ptr<UStep> Tintora::NewStep(int type) const {
    auto step = std::make_shared<UStep>();
    step->type = type;
    step->SetStepPropertiesFromEngine(*this);
    return step;
}

// Leaves no open step behind, so a second call does nothing.
void Tintora::HandOverStep() {
    if (!drawUndoStep) return;
    HandOver(std::move(drawUndoStep));
    drawUndoStep = nullptr;
}

// Without a manager the paint stays in the picture but cannot be rebuilt from the recorded steps.
void Tintora::HandOver(std::shared_ptr<UStep> step) {
    if (undoController)
        undoController->AddStep(std::move(step));
    else
        Debug::LogWarning("TRQ: undo is on but no undo manager is bound; the step is dropped");
}

}  // namespace paint
