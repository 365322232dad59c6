// The portrait window that holds the stage. Minimising it is leaving the app; merely losing the keyboard is not.
#pragma once

#include <QQuickWindow>

class Stage;

class StageWindow final : public QQuickWindow {
 public:
  StageWindow();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fit();
  void FollowState(Qt::WindowState state);

  Stage* _stage;
  bool _isMinimised = false;
};
