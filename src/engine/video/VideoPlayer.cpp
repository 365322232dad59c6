#include "engine/video/VideoPlayer.h"

#include <QFileInfo>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QVideoSink>

#include "engine/core/Console.h"

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() {
  ReleaseMedia();
}

void VideoPlayer::SetUrl(const QString& path) {
  if (path == _url) return;
  _url = path;
  _isPrepared = false;
  _playsWhenPrepared = false;
  _size = {};
  _preparing.reset();
  SetPlaying(false);
  if (_media) _media->setSource({});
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
  emit aspectRatioChanged();
}

void VideoPlayer::Prepare() {
  if (_url.isEmpty() || IsDestroyed()) return;
  // A missing file would only make the media stack complain in its own words, on and on.
  if (!QFileInfo::exists(_url)) {
    Console::Error("VideoPlayer: cannot play '" + _url + "': there is no such file");
    return;
  }
  MakeMedia();
  if (!_media->source().isEmpty()) return;
  _preparing.emplace();
  _media->setSource(QUrl::fromLocalFile(QFileInfo(_url).absoluteFilePath()));
}

void VideoPlayer::Play() {
  if (_url.isEmpty() || IsDestroyed()) return;
  if (!_isPrepared) {
    _playsWhenPrepared = true;
    return Prepare();
  }
  if (!IsActiveAndEnabled()) {
    _resumesOnEnable = true;
    return;
  }
  _media->play();
  SetPlaying(true);
}

void VideoPlayer::Pause() {
  _playsWhenPrepared = false;
  _resumesOnEnable = false;
  if (!_media || !_isPlaying) return;
  _media->pause();
  SetPlaying(false);
}

void VideoPlayer::Stop() {
  _playsWhenPrepared = false;
  _resumesOnEnable = false;
  if (!_media) return;
  _media->stop();
  SetPlaying(false);
}

void VideoPlayer::SetOutput(QObject* output) {
  if (output == _output) return;
  _output = output;
  if (_media) _media->setVideoOutput(output);
  emit outputChanged();
}

void VideoPlayer::OnEnable() {
  if (!std::exchange(_resumesOnEnable, false)) return;
  if (!_isPrepared) {
    _playsWhenPrepared = true;
    return;
  }
  _media->play();
  SetPlaying(true);
}

void VideoPlayer::OnDisable() {
  // A hidden video decodes nothing.
  if (!_isPlaying) return;
  _media->pause();
  SetPlaying(false);
  _resumesOnEnable = true;
}

void VideoPlayer::OnDestroy() {
  ReleaseMedia();
}

void VideoPlayer::MakeMedia() {
  if (_media) return;
  _media = std::make_unique<QMediaPlayer>();
  // No audio output: the clips are silent, and a device without sound is then no error either.
  _media->setVideoOutput(_output.data());
  connect(_media.get(), &QMediaPlayer::mediaStatusChanged, this, &VideoPlayer::OnMediaStatusChanged);
  connect(_media.get(), &QMediaPlayer::errorOccurred, this, &VideoPlayer::OnError);
  emit hasMediaChanged();
}

void VideoPlayer::ReleaseMedia() {
  if (!_media) return;
  _media->disconnect(this);
  _media->stop();
  _media->setVideoOutput(nullptr);
  _media.reset();
  _isPrepared = false;
  _isPlaying = false;
  _preparing.reset();
}

void VideoPlayer::OnMediaStatusChanged() {
  // A file that was let go may still report.
  if (_url.isEmpty() || _media->source().isEmpty()) return;
  switch (_media->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
      if (_isPrepared) return;
      _isPrepared = true;
      _preparing.reset();
      _size = _media->metaData().value(QMediaMetaData::Resolution).toSize();
      if (_size.isEmpty() && _media->videoSink()) _size = _media->videoSink()->videoSize();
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
