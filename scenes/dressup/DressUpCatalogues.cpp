/*
 * Turns two fixed tables of garments, colours, styles and locks into the data the dress-up scenes
 * use. The same table feeds two paths: PictureDraws makes deferred draw calls from it, and List
 * makes the catalogue entries that hold the sprites. A scene runs the draws first, then asks for
 * the catalogue, and both reach the same pictures because they pass the same garment, colour and
 * style.
 */
#include "scenes/dressup/DressUpCatalogues.h"

#include <array>
#include <vector>

#include "scenes/dressup/DressUpArt.h"
#include "scenes/kit/art/Palette.h"

namespace scenes::dressup {

namespace {

namespace p = ::scenes::art::palette;
using art::dressup::Garment;
using engine::Color;

struct Entry {
    Color color;
    // Picks the shape in the garment's draw function: a cap has its peak to the right for 0 and to
    // the left for 1, and 2 is the woolly hat. It must stay below 16, as picture keys use garment
    // * 16 + style: a shirt (0) of style 16 would share 16 with pants (1) of style 0.
    int style;
    bool locked;
};

// What one list of a catalogue offers.
struct Offer {
    Garment garment;
    std::vector<Entry> entries;
};

// The hats, hoodies, pants and shoes.
const std::array<Offer, 4>& BoyOffers() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. BoyCatalogue reads the rows by position, so they can't be reordered here alone.
    static const std::array<Offer, 4> offers{{
        {Garment::Cap,
         {{p::Red, 0, false}, {p::Blue, 1, false}, {p::Green, 2, false}, {p::Yellow, 0, true}, {p::Purple, 2, true}}},
        {Garment::Shirt,
         {{p::Blue, 0, false},
          {p::Red, 1, false},
          {p::Green, 0, false},
          {p::Orange, 1, false},
          {p::Purple, 1, true},
          {p::Yellow, 0, true}}},
        {Garment::Pants,
         {{p::Blue, 0, false}, {p::Brown, 0, false}, {p::Ink, 0, false}, {p::Green, 0, false}, {p::Red, 0, true}}},
        {Garment::Shoes,
         {{p::Red, 0, false}, {p::Ink, 0, false}, {p::Blue, 0, false}, {p::Green, 0, false}, {p::Orange, 0, true}}},
    }};
    return offers;
}

// The hats, dresses, bracelets and shoes.
const std::array<Offer, 4>& GirlOffers() {
    static const std::array<Offer, 4> offers{{
        {Garment::GirlHat,
         {{p::Pink, 0, false},
          {p::Yellow, 1, false},
          {p::Yellow, 2, false},
          {p::Purple, 0, false},
          {p::Green, 1, true}}},
        {Garment::Dress,
         {{p::Pink, 0, false},
          {p::Purple, 1, false},
          {p::Blue, 0, false},
          {p::Yellow, 1, false},
          {p::Red, 1, true},
          {p::Green, 0, true}}},
        {Garment::Bracelet,
         {{p::Yellow, 0, false}, {p::Blue, 0, false}, {p::Red, 0, false}, {p::Green, 0, false}, {p::Purple, 0, true}}},
        {Garment::Shoes,
         {{p::Pink, 0, false}, {p::Red, 0, false}, {p::White, 0, false}, {p::Purple, 0, false}, {p::Yellow, 0, true}}},
    }};
    return offers;
}

::dressup::ClothesList List(const Offer& offer) {
    ::dressup::ClothesList list;
    // Locked entries get both pictures too; the icon comes before the full-figure picture.
    for (const Entry& e : offer.entries)
        list.push_back({e.locked, art::dressup::GarmentIcon(offer.garment, e.color, e.style),
                        art::dressup::GarmentPicture(offer.garment, e.color, e.style)});
    return list;
}

// Gives two draws an entry: the boys' 5 + 6 + 5 + 5 = 21 entries make 42.
std::vector<std::function<void()>> PictureDraws(const std::array<Offer, 4>& offers) {
    std::vector<std::function<void()>> draws;
    for (const Offer& offer : offers)
        for (const Entry& e : offer.entries) {
            const Garment garment = offer.garment;
            // Captures copies, so the call can run after the loop has ended. The returned sprite
            // is dropped, as List asks for it again by the same key.
            draws.push_back([garment, e] { art::dressup::GarmentIcon(garment, e.color, e.style); });
            draws.push_back([garment, e] { art::dressup::GarmentPicture(garment, e.color, e.style); });
        }
    return draws;
}

}  // namespace

std::shared_ptr<::dressup::DressUpDataBoy> BoyCatalogue() {
    const auto& offers = BoyOffers();
    auto data = std::make_shared<::dressup::DressUpDataBoy>();
    data->hats = List(offers[0]);
    data->hoodies = List(offers[1]);
    data->pants = List(offers[2]);
    data->shoes = List(offers[3]);
    return data;
}

std::shared_ptr<::dressup::DressUpDataGirl> GirlCatalogue() {
    const auto& offers = GirlOffers();
    auto data = std::make_shared<::dressup::DressUpDataGirl>();
    data->hats = List(offers[0]);
    data->dresses = List(offers[1]);
    data->bracelets = List(offers[2]);
    data->shoes = List(offers[3]);
    return data;
}

std::vector<std::function<void()>> BoyCataloguePictureDraws() { return PictureDraws(BoyOffers()); }
std::vector<std::function<void()>> GirlCataloguePictureDraws() { return PictureDraws(GirlOffers()); }

}  // namespace scenes::dressup
