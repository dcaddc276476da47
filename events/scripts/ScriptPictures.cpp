/*
 * Builds the registering actions that scripts make through layerPicture, layerButton and
 * layerNumber by spreading a PictureLook's fields over the argument list of the matching
 * EventDataDetails constructor, with centred and flip narrowed to bytes. layerPicture and
 * layerButton pick the file overload when the ScriptImage was built from a path (fromFile set) and
 * the handle overload otherwise. Each returns a new heap action for the caller to append to an
 * event's actions.
 */
#include "events/scripts/ScriptPictures.h"

#include "events/EventDataDetails_Pict.h"

EventDataDetails* layerPicture(Event* runner, int layer, int slot, const ScriptImage& image, const PictureLook& look) {
    const auto centred = static_cast<uint8_t>(look.centred), flip = static_cast<uint8_t>(look.flip);
    if (image.fromFile) {
        return new EventDataDetails_PictReg(layer, slot, image.file, look.x, look.y, look.scale, look.blend, look.alpha,
                                            centred, flip, runner);
    }
    return new EventDataDetails_PictReg(layer, slot, image.handle, look.x, look.y, look.scale, look.blend, look.alpha,
                                        centred, flip, runner);
}

EventDataDetails* layerButton(Event* runner, ButtonKind kind, int slot, uint8_t id, const ScriptImage& image,
                              const PictureLook& look) {
    const auto centred = static_cast<uint8_t>(look.centred), flip = static_cast<uint8_t>(look.flip);
    // The constructor takes the kind as a plain int, so Menu is passed as 0 and Continue as 1.
    const int k = static_cast<int>(kind);
    if (image.fromFile) {
        return new EventDataDetails_ClickObjectReg(k, slot, id, image.file, look.x, look.y, look.scale, look.blend,
                                                   look.alpha, centred, flip, runner);
    }
    return new EventDataDetails_ClickObjectReg(k, slot, id, image.handle, look.x, look.y, look.scale, look.blend,
                                               look.alpha, centred, flip, runner);
}

EventDataDetails* layerNumber(Event* runner, int variable, const std::string& digitsFile, int advance,
                              const PictureLook& look) {
    // No layer, slot or centred flag is passed here, so look.centred is dropped and only flip is
    // narrowed.
    return new EventDataDetails_ClickObjectReg_RealTime(variable, digitsFile, advance, look.x, look.y, look.scale,
                                                        look.blend, look.alpha, static_cast<uint8_t>(look.flip),
                                                        runner);
}
