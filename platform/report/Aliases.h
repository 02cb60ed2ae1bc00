#pragma once

#include "platform/report/Band.h"
#include "platform/report/Items.h"
#include "platform/report/Report.h"
#include "platform/report/SubReport.h"
#include "platform/report/Viewer.h"

// The names the screens were designed with. Both report libraries the
// screens used map onto the one banded model of this layer.

namespace zumar {

using TQuickRep = report::Report;
using TQRBand = report::Band;
using TQRLabel = report::Label;
using TQRDBText = report::DBText;
using TQRMemo = report::Memo;
using TQRDBMemo = report::DBMemo;
using TQRSysData = report::SysData;
using TQRImage = report::Image;
using TQRShape = report::Shape;
using TQRExpr = report::DBCalc;

using TppReport = report::Report;
using TppBand = report::Band;
using TppLabel = report::Label;
using TppDBText = report::DBText;
using TppMemo = report::Memo;
using TppDBMemo = report::DBMemo;
using TppSystemVariable = report::SysData;
using TppImage = report::Image;
using TppShape = report::Shape;
using TppLine = report::Shape;
using TppDBCalc = report::DBCalc;
using TppCheckBox = report::CheckBox;
using TppSubReport = report::SubReport;
using report::TppViewer;
using report::TppZoomSettingType;
using enum report::TppZoomSettingType;

}  // namespace zumar
