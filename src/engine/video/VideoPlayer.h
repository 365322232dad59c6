// Plays one local video file into a picture that QML shows, as a phone engine's video player renders into a texture.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <QUrl>

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/PendingIo.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class QFile;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

/// The media stack starts with the first `Prepare` of the run, and each player makes its own only then: a screen
/// without videos, or a game, costs nothing. A player pauses while its object is inactive or a cover hides its view,
/// and lets its media go when it is destroyed or given another file. Its media and its output are made in turns of
/// their own, a frame or more after `Prepare`; it draws into the output that it borrows for its view (a `VideoView`).
class VideoPlayer : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString url READ Url WRITE SetUrl NOTIFY urlChanged)
  Q_PROPERTY(bool isLooping READ IsLooping WRITE SetLooping NOTIFY loopingChanged)
  Q_PROPERTY(AspectRatio aspectRatio READ GetAspectRatio WRITE SetAspectRatio NOTIFY aspectRatioChanged)
  Q_PROPERTY(bool isPrepared READ IsPrepared NOTIFY stateChanged)
  Q_PROPERTY(bool isPlaying READ IsPlaying NOTIFY stateChanged)
  /// Where the picture shows: the player puts an output there.
  Q_PROPERTY(QQuickItem* view READ View WRITE SetView NOTIFY viewChanged)

 public:
  enum class AspectRatio { FitInside, Stretch };
  Q_ENUM(AspectRatio)

  /// After `Prepare`, once the file is read and its size is known.
  Event<VideoPlayer*> PrepareCompleted;
  /// Whenever the video reaches its end, also when it loops.
  Event<VideoPlayer*> LoopPointReached;

  VideoPlayer();
  ~VideoPlayer() override;

  /// A local file's path; empty for none. Changing it unprepares the player.
  QString Url() const { return _url; }
  void SetUrl(const QString& path);
  bool IsLooping() const { return _isLooping; }
  void SetLooping(bool isLooping);
  AspectRatio GetAspectRatio() const { return _aspectRatio; }
  void SetAspectRatio(AspectRatio aspectRatio);

  bool HasMedia() const { return _media != nullptr; }
  bool IsPrepared() const { return _isPrepared; }
  bool IsPlaying() const { return _isPlaying; }
  /// The video's size in pixels; empty before it is prepared, or when the file says nothing of it.
  QSize Size() const { return _size; }

  /// Reads the file; `PrepareCompleted` follows in a later frame. Without a url it does nothing.
  Q_INVOKABLE void Prepare();
  /// Prepares first when it must, and plays as soon as it is prepared.
  Q_INVOKABLE void Play();
  Q_INVOKABLE void Pause();
  /// Back to the start; it stays prepared.
  Q_INVOKABLE void Stop();

  QQuickItem* View() const { return _view; }
  void SetView(QQuickItem* view);
  /// The output shown in the view, which the player draws into; null until its turn after the media's, or without a
  /// view.
  QQuickItem* Output() const;

 signals:
  void urlChanged();
  void loopingChanged();
  void aspectRatioChanged();
  void stateChanged();
  void viewChanged();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  const QQuickItem* Drawn() const override { return _view ? _view.data() : Item(); }
  void OnCovered(bool isCovered) override;

 private:
  /// Pauses a playing clip until it is seen again.
  void Rest();
  /// Plays on a clip that rested, once it may.
  void Resume();
  /// Makes the media for the file and shows it in the view, unless `reading` is over by then.
  Task<> Read(int reading);
  void MakeMedia();
  void ReleaseMedia();
  void OnMediaStatusChanged();
  void OnEndOfMedia();
  void OnError();
  void SetPlaying(bool isPlaying);
  void ShowInView();
  void ShowFrame(const QVideoFrame& frame);

  QString _url;
  bool _isLooping = false;
  AspectRatio _aspectRatio = AspectRatio::FitInside;
  bool _isPrepared = false;
  bool _isPlaying = false;
  /// Asked to play before the file was read.
  bool _playsWhenPrepared = false;
  /// Paused while out of sight, to go on when it is seen again.
  bool _resumesWhenSeen = false;
  QSize _size;
  /// Reading the file is real I/O, which a test clock waits for.
  std::optional<PendingIo> _preparing;
  /// Counts the files given to the media, so that one let go before its turn came is not read.
  int _reading = 0;
  QPointer<QQuickItem> _view;
  /// Lent for `_view`; once that goes, it may be lent to another.
  QPointer<QQuickItem> _output;
  std::unique_ptr<QVideoSink> _sink;
  /// The file being played, which the media reads through this thread; none before `Prepare`.
  std::unique_ptr<QFile> _file;
  std::unique_ptr<QMediaPlayer> _media;
};
