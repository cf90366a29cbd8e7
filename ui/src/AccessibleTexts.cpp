/*
 * Pairs a short name with a fuller description for the window's pictures, its button and its
 * progress bar, for assistive technology to read. Each text is looked up through tr() at the call,
 * so it comes in the language whose translator is installed by then. The English literal is the
 * lookup key: rewording one leaves its existing translations unmatched, and the English shows
 * instead.
 */
#include "ui/AccessibleTexts.h"

namespace updater {

AccessibleText AccessibleTexts::ofPicture(Picture picture) {
    switch (picture) {
    case Picture::Backdrop: return {tr("Firmware Update"), tr("The title of the window: Firmware Update")};
    // The frames of an animation share one text, so PlugInGuide1 and PlugInGuide3 read alike and a
    // frame change brings no new words.
    case Picture::PlugInGuide1:
    case Picture::PlugInGuide2:
    case Picture::PlugInGuide3:
    case Picture::PlugInGuide4:
        return {tr("Plug in the receiver"),
                tr("Press and hold the reset button on the underside of the receiver while you plug it into "
                   "a USB port")};
    case Picture::Ready:
    case Picture::ReadyCaption:
        return {tr("Ready to update firmware"), tr("The receiver is ready for its update. Press Update to start.")};
    case Picture::Updating1:
    case Picture::Updating2:
    case Picture::Updating3:
    case Picture::Updating4:
    case Picture::UpdatingCaption: return {tr("Updating"), tr("Updating. Do not remove the receiver.")};
    case Picture::Success:
    case Picture::SuccessCaption: return {tr("Update successful"), tr("Update successful")};
    case Picture::Failure:
    case Picture::FailureCaption:
        return {tr("Update failed"),
                tr("Update failed. Unplug the receiver, then press and hold the reset button on its underside "
                   "while you plug it in again, and press Update to try again.")};
    // Unlike the plug-in guide, this starts from a receiver already plugged in, so unplugging
    // comes first.
    case Picture::ReplugGuide1:
    case Picture::ReplugGuide2:
        return {tr("Plug in the receiver again"),
                tr("The receiver is not ready for an update. Unplug it, then press and hold the reset button "
                   "on the underside of the receiver while you plug it into a USB port")};
    }
    // Reached only by a value without a case above; name and description are then both empty.
    return {};
}

AccessibleText AccessibleTexts::updateButton() { return {tr("Update"), tr("Writes the new firmware to the receiver")}; }

AccessibleText AccessibleTexts::progressBar() {
    return {tr("Update progress"), tr("How much of the firmware has been written")};
}

}  // namespace updater
