/*
 * Makes Image and its two enums known to the content system by name, and holds the setter for the
 * fill. Everything but the setter runs during static initialisation, through constants that exist
 * for the effect of their initialisers.
 */
#include "engine/ui/Image.hpp"

#include "engine/Mathf.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {
// Constants in one source file initialise from top to bottom, so both enums are registered before
// the type whose fields use them.
const auto types = RegisterEnum<Image::Type>({{"Simple", Image::Type::Simple},
                                              {"Sliced", Image::Type::Sliced},
                                              {"Tiled", Image::Type::Tiled},
                                              {"Filled", Image::Type::Filled}});
const auto methods = RegisterEnum<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                                                      {"Vertical", Image::FillMethod::Vertical},
                                                      {"Radial90", Image::FillMethod::Radial90},
                                                      {"Radial180", Image::FillMethod::Radial180},
                                                      {"Radial360", Image::FillMethod::Radial360}});
// Graphic is named as the base, so only the fields that Image adds are listed.
const auto registration = Register<Image>("Image")
                              .Base<Graphic>()
                              .Field("sprite", &Image::sprite)
                              .Field("type", &Image::type)
                              .Field("fillMethod", &Image::fillMethod)
                              .Field("fillAmount", &Image::fillAmount)
                              .Field("fillClockwise", &Image::fillClockwise)
                              .Field("fillOrigin", &Image::fillOrigin)
                              .Field("preserveAspect", &Image::preserveAspect);
} // namespace

// Brings out-of-range amounts to the nearest end: 1.4 is stored as 1 and -0.2 as 0.
void Image::SetFillAmount(float amount) { fillAmount = Mathf::Clamp01(amount); }

} // namespace engine
