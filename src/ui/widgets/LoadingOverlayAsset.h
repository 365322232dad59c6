// A configuration asset that hands out a loading overlay, which goes when its handle is disposed of.
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

class LoadingOverlayAsset : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlComponent* loadingTemplate MEMBER loadingTemplate)

 public:
  /// Move-only. The overlay is destroyed by the first `Dispose`, or when the handle is destroyed.
  class LoadingOverlayDisposer {
   public:
    explicit LoadingOverlayDisposer(QQuickItem* overlay) : _overlay(overlay) {}
    LoadingOverlayDisposer(LoadingOverlayDisposer&& other) noexcept : _overlay(std::exchange(other._overlay, {})) {}
    LoadingOverlayDisposer& operator=(LoadingOverlayDisposer&& other) noexcept;
    ~LoadingOverlayDisposer() { Dispose(); }

    void Dispose();
    /// Null once disposed of.
    QQuickItem* Overlay() const { return _overlay; }

   private:
    QPointer<QQuickItem> _overlay;
  };

  /// A new overlay in the active scene, shown at once.
  LoadingOverlayDisposer Create() const;

 private:
  QQmlComponent* loadingTemplate = nullptr;
};
