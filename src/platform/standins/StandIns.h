// What answers in place of the phone's plugins and of outside companies. None of it needs a window.
#pragma once

#include "platform/standins/FileImagePicker.h"
#include "platform/standins/JournalledServices.h"
#include "platform/standins/StandInPayments.h"
#include "platform/standins/StandInSheets.h"
#include "platform/standins/StandInSocialLogin.h"

namespace marvolt {

struct StandIns {
    StandIns(const QDir& dataDir, Clock& clock, SystemSheet& sheet, Device& device, Network& network)
        : social(dataDir, sheet),
          appEvents(dataDir),
          attribution(dataDir),
          push(dataDir),
          deepLinks(dataDir),
          shareSheet(dataDir, clock, sheet, device),
          updater(dataDir, clock, sheet, device),
          payments(dataDir, clock, sheet, network) {}

    StandInSocialLogin social;
    StandInAppEvents appEvents;
    StandInAttribution attribution;
    StandInPush push;
    StandInDeepLinks deepLinks;
    StandInShareSheet shareSheet;
    StandInUpdater updater;
    StandInPayments payments;
    FileImagePicker imagePicker;
};

} // namespace marvolt
