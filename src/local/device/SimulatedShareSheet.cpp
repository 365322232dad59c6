#include "local/device/SimulatedShareSheet.h"

#include "local/Journal.h"
#include "local/device/DeviceClipboard.h"

namespace {

constexpr auto kCopy = "Copy";

}  // namespace

QStringList SimulatedShareSheet::Targets() {
  return {"Messages", "Mail", "Chat", kCopy};
}

void SimulatedShareSheet::Show(const QString& text, const QString& title) {
  _isOpen = true;
  _text = text;
  _title = title;
  _journal.Record("share_sheet", {{"opened", true}});
  emit changed();
}

void SimulatedShareSheet::ShareTo(const QString& target) {
  if (!_isOpen || !Targets().contains(target)) return;
  if (target == kCopy) {
    try {
      _clipboard.SetText(_text);
    } catch (const std::exception&) {
      // The clipboard's refusal knob: the sheet stays, as a phone's would.
      return;
    }
  }
  _sharedText = _text;
  _sharedTo = target;
  _journal.Record("share_sheet", {{"sharedTo", target}});
  Close();
}

void SimulatedShareSheet::Cancel() {
  if (!_isOpen) return;
  _journal.Record("share_sheet", {{"cancelled", true}});
  Close();
}

void SimulatedShareSheet::Close() {
  _isOpen = false;
  emit changed();
}

#include "moc_SimulatedShareSheet.cpp"
