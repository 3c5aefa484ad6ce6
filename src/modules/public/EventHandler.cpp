/*
 * Turns a return code into a notice: a missing level gets a confirm box that names the level
 * needed, any other code its text from ERR_TXT or else a general failure text.
 */
#include "modules/public/EventHandler.h"

#include <fmt/core.h>

#include "core/utils/Common.h"
#include "modules/public/PublicDefine.h"
#include "modules/public/PublicLogic.h"
#include "ui/TipsUI.h"

namespace moonharbor {

void PublicEventHandler::onGCReturnCode(const GCReturnCode& message) {
    if (message.retCode == PublicDefine::LV_NOT_ENOUGH) {
        TipsUI::showTipsOnlyConfirm(fmt::format("战队{}级开放本系统", PublicLogic::getOpenLv("treasure")));
    } else {
        Common::showMsg(PublicDefine::ERR_TXT(message.retCode).value_or("操作失败"));
    }
}

}  // namespace moonharbor
