// Names the dashboard scene's main views in one place, for the screens that are laid out around them.
#pragma once

#include "engine/views/UIView.h"

/// Holds references only; nothing here acts on them.
class ViewController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(UIView* dashboard MEMBER Dashboard)
  Q_PROPERTY(UIView* account MEMBER Account)
  Q_PROPERTY(UIView* cashOut MEMBER CashOut)
  Q_PROPERTY(UIView* verification MEMBER Verification)

 public:
  QPointer<UIView> Dashboard;
  QPointer<UIView> Account;
  QPointer<UIView> CashOut;
  QPointer<UIView> Verification;
};
