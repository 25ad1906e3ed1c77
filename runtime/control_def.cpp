/*
 * Maps the table's alignment to Qt's and builds a control's starting run-time state from its row.
 */
#include "runtime/control_def.h"

namespace rt {

Qt::Alignment horizontalAlignment(Align a)
{
    return a == Align::Right ? Qt::AlignRight : a == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

ControlState ControlState::of(const ControlDef& def)
{
    // The picture is left empty here; Control::resetState loads it.
    return {.left = def.left, .top = def.top, .width = def.width, .height = def.height, .caption = def.caption,
            .picture = {}, .visible = def.visible, .enabled = def.enabled, .value = def.value,
            .interval = def.interval, .checked = def.checked, .backColor = def.backColor,
            .foreColor = def.foreColor, .toolTip = def.toolTip};
}

} // namespace rt
