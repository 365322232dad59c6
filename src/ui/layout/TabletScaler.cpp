/*
 * Chooses the scale at each switch-on; later property changes wait for the next.
 */
#include "ui/layout/TabletScaler.h"

#include "framework/helpers/TabletHelper.h"
#include "ui/effects/AxisScale.h"

void TabletScaler::OnEnable() {
  AxisScale::Of(Item())->SetScale(TabletHelper::IsTablet() ? tabletScale : normalScale);
}

#include "moc_TabletScaler.cpp"
