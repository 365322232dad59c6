#include "local/services/LocalClipboard.h"

void LocalClipboard::SetText(const QString& text) {
  _device.Clipboard().SetText(text);
  // Never the text itself: it may be a payout link.
  _device.GetJournal().Record("device", {{"clipboard", "copied"}});
}
