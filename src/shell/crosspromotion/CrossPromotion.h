// The carousel of clips of the maker's other games: one slide a clip, each played to its end and then the next.
#pragma once

#include <QQmlComponent>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoPlayer.h"
#include "ui/widgets/PagedScroll.h"

/// Lives on the item whose children are the pages, inside the container's panel, and is built anew whenever that
/// panel shows.
class CrossPromotion : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlComponent* slideTemplate MEMBER slideTemplate)
  Q_PROPERTY(QQmlComponent* slideMarkerTemplate MEMBER slideMarkerTemplate)
  Q_PROPERTY(QQuickItem* markerContainer MEMBER markerContainer)
  Q_PROPERTY(QQuickItem* backdrop MEMBER backdrop)
  Q_PROPERTY(PagedScroll* scroll MEMBER scroll)

 public:
  /// Raised when a slide's clip reaches its end; the paged view moves on.
  static inline Event<> ToNextVideo;

  QQmlComponent* slideTemplate = nullptr;
  QQmlComponent* slideMarkerTemplate = nullptr;
  QPointer<QQuickItem> markerContainer;
  QPointer<QQuickItem> backdrop;
  QPointer<PagedScroll> scroll;

  /// Plays the clip of that page and stops the others.
  void CurrentPage(int currPage);
  void EndReached(VideoPlayer* player);
  static void Play(VideoPlayer* player);
  static void Stop(VideoPlayer* player);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine InitializeWhenReady();
  void ResetList();
  Routine CreateCrossPromotion();
  void CreateVideo(const class CrossPromotionFile& file, const QString& filePath);

  QList<QPointer<VideoPlayer>> _videoPlayerList;
};
