#include "Macintosh/documents/OMRTView.h"

#include "Macintosh/script-window/OMRuler.h"

#include <algorithm>
#include <array>

namespace {

// The screenplay commands, which a rich text has no use for.
constexpr std::array<CommandT, 41> kScreenplayCommands{
    1201, 1203, 1206, 1302, 1304, 1306, 1308, 1412, 1414, 1415, 1421, 1423, 1450, 2200,
    2201, 2202, 2203, 2204, 2300, 2301, 2400, 2403, 2500, 2501, 2502, 2503, 2504, 2505,
    2506, 2507, 2600, 2601, 2602, 2603, 2604, 2605, 2607, 2608, 2609, 7501, 7502,
};

} // namespace

OMRTView::OMRTView(LStream& stream) : OMTextView(stream) {}

OMRTView::~OMRTView()
{
    OBTimeHandler::Unschedule(this);
}

void OMRTView::FinishCreateSelf()
{
    OMTextView::FinishCreateSelf();
    OBTimeHandler::Schedule(this, OBClock::Current(), kTickPeriod);
}

void OMRTView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name)
{
    if (std::find(kScreenplayCommands.begin(), kScreenplayCommands.end(), command) != kScreenplayCommands.end())
        enabled = false;
    else
        LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
}

void OMRTView::TimeFired()
{
    if (OMRuler* ruler = GetRuler())
        ruler->OBRuler::Refresh();
}
