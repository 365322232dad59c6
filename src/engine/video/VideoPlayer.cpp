#include "engine/video/VideoPlayer.h"

#include <QFile>
#include <QFileInfo>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include "engine/core/Console.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"
#include "engine/video/VideoSurfaces.h"

namespace {

/// Frames for a paused player to settle before it is stopped.
constexpr qint64 kSettlingFrames = 3;

/// A player that its screen has let go, with the sink it draws into and the file it reads, which must outlive it.
struct RetiredMedia {
  std::unique_ptr<QVideoSink> sink;
  std::unique_ptr<QFile> file;
  std::unique_ptr<QMediaPlayer> player;

  RetiredMedia(std::unique_ptr<QVideoSink> sink, std::unique_ptr<QFile> file, std::unique_ptr<QMediaPlayer> player)
      : sink(std::move(sink)), file(std::move(file)), player(std::move(player)) {}
  RetiredMedia(const RetiredMedia&) = delete;
  RetiredMedia& operator=(const RetiredMedia&) = delete;
  // Letting go of the source stops the player and takes its decoder apart while the player is whole. Destroyed with
  // its source, Qt's player destroys parts of itself before the decoder, whose last signals then reach freed memory.
  ~RetiredMedia() { player->setSource({}); }
};

/// Until a clip is read, the media stack's threads are still finding its streams and linking their outputs, taking
/// the locks of the elements they link in the opposite order to a pause, seek or stop from this thread.
bool IsBeingRead(const QMediaPlayer& player) {
  return player.mediaStatus() == QMediaPlayer::LoadingMedia;
}

/// Stopping a player waits for its streaming thread, which may itself be waiting for this thread to take a frame, and
/// that stalls the frame for a third of a second. So a player that goes is paused and stopped only once the pause has
/// settled, a few frames later, away from the busy frame in which its screen went; and one still being read is let
/// alone until it is read, or fails to be.
Task<> Retire(std::shared_ptr<RetiredMedia> media) {
  co_await Wait::While([&] { return IsBeingRead(*media->player); });
  media->player->pause();
  const qint64 pausedAt = Time::FrameCount();
  co_await Wait::Until([&] { return Time::FrameCount() - pausedAt >= kSettlingFrames; });
}

QVideoSink* SinkOf(QObject* output) {
  return output ? output->property("videoSink").value<QVideoSink*>() : nullptr;
}

}  // namespace

VideoPlayer::VideoPlayer() {
  RestWhileCovered();
}

VideoPlayer::~VideoPlayer() {
  ReleaseMedia();
  VideoSurfaces::Return(_output, _view);
}

void VideoPlayer::SetUrl(const QString& path) {
  if (path == _url) return;
  _url = path;
  _isPrepared = false;
  _playsWhenPrepared = false;
  _size = {};
  _preparing.reset();
  SetPlaying(false);
  ReleaseMedia();
  emit urlChanged();
}

void VideoPlayer::SetLooping(bool isLooping) {
  if (isLooping == _isLooping) return;
  _isLooping = isLooping;
  emit loopingChanged();
}

void VideoPlayer::SetAspectRatio(AspectRatio aspectRatio) {
  if (aspectRatio == _aspectRatio) return;
  _aspectRatio = aspectRatio;
  if (QQuickItem* output = Output()) output->setProperty("stretches", _aspectRatio == AspectRatio::Stretch);
  emit aspectRatioChanged();
}

void VideoPlayer::Prepare() {
  if (_url.isEmpty() || IsDestroyed() || _file) return;
  // A missing file would only make the media stack complain in its own words, on and on.
  if (!QFileInfo::exists(_url)) {
    Console::Error("VideoPlayer: cannot play '" + _url + "': there is no such file");
    return;
  }
  auto file = std::make_unique<QFile>(QFileInfo(_url).absoluteFilePath());
  if (!file->open(QIODevice::ReadOnly)) {
    Console::Error("VideoPlayer: cannot play '" + _url + "': " + file->errorString());
    return;
  }
  _file = std::move(file);
  Read(++_reading);
}

Task<> VideoPlayer::Read(int reading) {
  // The run's first sink starts the media stack, and a new output's first showing links the stack to the window's
  // graphics: each holds its frame for tens of milliseconds, so each waits for a turn of its own.
  co_await Wait::TurnForHeavyWork();
  if (reading != _reading) co_return;
  MakeMedia();
  _preparing.emplace();
  // Given a url, the media stack reads the file on threads of its own, and Qt's player seeks to the start while those
  // threads may already be linking the streams they found: the two then deadlock now and then on a busy machine. Read
  // from a device, the bytes reach the stack only through this thread's event loop, so the streams are found after
  // the call has returned.
  _media->setSourceDevice(_file.get(), QUrl::fromLocalFile(_file->fileName()));
  co_await Wait::TurnForHeavyWork();
  if (reading == _reading) ShowInView();
}

void VideoPlayer::Play() {
  if (_url.isEmpty() || IsDestroyed()) return;
  if (!_isPrepared) {
    _playsWhenPrepared = true;
    return Prepare();
  }
  if (!IsActiveAndEnabled() || IsCovered()) {
    _resumesWhenSeen = true;
    return;
  }
  _media->play();
  SetPlaying(true);
}

void VideoPlayer::Pause() {
  _playsWhenPrepared = false;
  _resumesWhenSeen = false;
  if (!_media || !_isPlaying) return;
  _media->pause();
  SetPlaying(false);
}

void VideoPlayer::Stop() {
  _playsWhenPrepared = false;
  _resumesWhenSeen = false;
  if (!_media) return;
  _media->stop();
  SetPlaying(false);
}

void VideoPlayer::SetView(QQuickItem* view) {
  if (view == _view) return;
  VideoSurfaces::Return(_output, _view);
  _output.clear();
  _view = view;
  ShowInView();
  emit viewChanged();
}

QQuickItem* VideoPlayer::Output() const {
  return VideoSurfaces::IsShownIn(_output, _view) ? _output.data() : nullptr;
}

void VideoPlayer::ShowInView() {
  if (!_media || !_view || Output()) return;
  _output = VideoSurfaces::Lend(*_view);
  _output->setProperty("stretches", _aspectRatio == AspectRatio::Stretch);
  ShowFrame(_sink->videoFrame());
}

void VideoPlayer::OnEnable() {
  Resume();
}

void VideoPlayer::OnDisable() {
  Rest();
}

void VideoPlayer::OnCovered(bool isCovered) {
  if (isCovered) return Rest();
  if (IsActiveAndEnabled()) Resume();
}

void VideoPlayer::Rest() {
  // A video out of sight decodes nothing.
  if (!_isPlaying) return;
  _media->pause();
  SetPlaying(false);
  _resumesWhenSeen = true;
}

void VideoPlayer::Resume() {
  if (IsCovered() || !std::exchange(_resumesWhenSeen, false)) return;
  if (!_isPrepared) {
    _playsWhenPrepared = true;
    return;
  }
  _media->play();
  SetPlaying(true);
}

void VideoPlayer::OnDestroy() {
  ReleaseMedia();
  VideoSurfaces::Return(_output, _view);
}

void VideoPlayer::MakeMedia() {
  if (_media) return;
  // The player draws into a sink of its own, whose frames go on to the view's: the view then comes and goes as it
  // likes, while the player keeps one output for its whole life, since every change of it stops the stream.
  _sink = std::make_unique<QVideoSink>();
  connect(_sink.get(), &QVideoSink::videoFrameChanged, this, &VideoPlayer::ShowFrame);
  _media = std::make_unique<QMediaPlayer>();
  // No audio output: the clips are silent, and a device without sound is then no error either.
  _media->setVideoSink(_sink.get());
  connect(_media.get(), &QMediaPlayer::mediaStatusChanged, this, &VideoPlayer::OnMediaStatusChanged);
  connect(_media.get(), &QMediaPlayer::errorOccurred, this, &VideoPlayer::OnError);
}

void VideoPlayer::ReleaseMedia() {
  // A file still waiting for its turn is forgotten with it.
  ++_reading;
  if (!_media) {
    _file.reset();
    return;
  }
  _media->disconnect(this);
  _sink->disconnect(this);
  Retire(std::make_shared<RetiredMedia>(std::move(_sink), std::move(_file), std::move(_media)));
  _isPrepared = false;
  _isPlaying = false;
  _preparing.reset();
}

void VideoPlayer::OnMediaStatusChanged() {
  switch (_media->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
      if (_isPrepared) return;
      _isPrepared = true;
      _preparing.reset();
      _size = _media->metaData().value(QMediaMetaData::Resolution).toSize();
      if (_size.isEmpty()) _size = _sink->videoSize();
      emit stateChanged();
      PrepareCompleted.Raise(this);
      if (std::exchange(_playsWhenPrepared, false)) Play();
      return;
    case QMediaPlayer::EndOfMedia: return OnEndOfMedia();
    case QMediaPlayer::InvalidMedia: _preparing.reset(); return;
    default: return;
  }
}

void VideoPlayer::OnEndOfMedia() {
  SetPlaying(false);
  if (_isLooping) {
    _media->setPosition(0);
    _media->play();
    SetPlaying(true);
  }
  LoopPointReached.Raise(this);
}

void VideoPlayer::OnError() {
  _preparing.reset();
  Console::Error("VideoPlayer: cannot play '" + _url + "': " + _media->errorString());
  SetPlaying(false);
}

void VideoPlayer::SetPlaying(bool isPlaying) {
  if (isPlaying == _isPlaying) return;
  _isPlaying = isPlaying;
  emit stateChanged();
}

#include "moc_VideoPlayer.cpp"

void VideoPlayer::ShowFrame(const QVideoFrame& frame) {
  if (QVideoSink* shown = SinkOf(Output())) shown->setVideoFrame(frame);
}
