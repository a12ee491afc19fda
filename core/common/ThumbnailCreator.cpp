#include "core/common/ThumbnailCreator.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Scenes carry it with its wiring; the game renders no thumbnails.
const auto registration = engine::Register<ThumbnailCreator>("ThumbnailCreator")
                              .Field("screenShotCamera", &ThumbnailCreator::screenShotCamera)
                              .Field("texts", &ThumbnailCreator::texts)
                              .Field("imagesForeground", &ThumbnailCreator::imagesForeground)
                              .Field("imagesBackground", &ThumbnailCreator::imagesBackground)
                              .Field("canvasBack", &ThumbnailCreator::canvasBack)
                              .Field("canvasFront", &ThumbnailCreator::canvasFront)
                              .Field("canvasText", &ThumbnailCreator::canvasText)
                              .Field("prefabBackground", &ThumbnailCreator::prefabBackground)
                              .Field("prefabForeground", &ThumbnailCreator::prefabForeground)
                              .Field("prefabText", &ThumbnailCreator::prefabText);
} // namespace

} // namespace Tallowick::Wrenfall
