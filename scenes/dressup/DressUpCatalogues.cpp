#include "scenes/dressup/DressUpCatalogues.h"

#include <functional>
#include <vector>

#include "scenes/dressup/DressUpArt.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::dressup {

namespace {

namespace p = ::scenes::art::palette;
using art::dressup::Garment;
using engine::Color;

struct Entry {
    Color color;
    int style;
    bool locked;
};

::dressup::ClothesList List(Garment garment, const std::vector<Entry>& entries) {
    std::vector<std::function<void()>> draws;
    for (const Entry& e : entries) {
        draws.push_back([garment, e] { art::dressup::GarmentIcon(garment, e.color, e.style); });
        draws.push_back([garment, e] { art::dressup::GarmentPicture(garment, e.color, e.style); });
    }
    art::DrawTogether(draws);
    ::dressup::ClothesList list;
    for (const Entry& e : entries)
        list.push_back({e.locked, art::dressup::GarmentIcon(garment, e.color, e.style),
                        art::dressup::GarmentPicture(garment, e.color, e.style)});
    return list;
}

}  // namespace

std::shared_ptr<::dressup::DressUpDataBoy> BoyCatalogue() {
    auto data = std::make_shared<::dressup::DressUpDataBoy>();
    data->hats = List(
        Garment::Cap,
        {{p::Red, 0, false}, {p::Blue, 1, false}, {p::Green, 2, false}, {p::Yellow, 0, true}, {p::Purple, 2, true}});
    data->hoodies = List(Garment::Shirt, {{p::Blue, 0, false},
                                          {p::Red, 1, false},
                                          {p::Green, 0, false},
                                          {p::Orange, 1, false},
                                          {p::Purple, 1, true},
                                          {p::Yellow, 0, true}});
    data->pants =
        List(Garment::Pants,
             {{p::Blue, 0, false}, {p::Brown, 0, false}, {p::Ink, 0, false}, {p::Green, 0, false}, {p::Red, 0, true}});
    data->shoes =
        List(Garment::Shoes,
             {{p::Red, 0, false}, {p::Ink, 0, false}, {p::Blue, 0, false}, {p::Green, 0, false}, {p::Orange, 0, true}});
    return data;
}

std::shared_ptr<::dressup::DressUpDataGirl> GirlCatalogue() {
    auto data = std::make_shared<::dressup::DressUpDataGirl>();
    data->hats = List(Garment::GirlHat, {{p::Pink, 0, false},
                                         {p::Yellow, 1, false},
                                         {p::Yellow, 2, false},
                                         {p::Purple, 0, false},
                                         {p::Green, 1, true}});
    data->dresses = List(Garment::Dress, {{p::Pink, 0, false},
                                          {p::Purple, 1, false},
                                          {p::Blue, 0, false},
                                          {p::Yellow, 1, false},
                                          {p::Red, 1, true},
                                          {p::Green, 0, true}});
    data->bracelets = List(
        Garment::Bracelet,
        {{p::Yellow, 0, false}, {p::Blue, 0, false}, {p::Red, 0, false}, {p::Green, 0, false}, {p::Purple, 0, true}});
    data->shoes = List(
        Garment::Shoes,
        {{p::Pink, 0, false}, {p::Red, 0, false}, {p::White, 0, false}, {p::Purple, 0, false}, {p::Yellow, 0, true}});
    return data;
}

}  // namespace scenes::dressup
