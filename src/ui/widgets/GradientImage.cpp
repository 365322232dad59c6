/*
 * Samples the gradients on the calling thread, fills a pixel buffer from the samples and shows it
 * as a texture through the image's source. Size changes, enabling and the setters lead to
 * MaybeGenerateGradient, which decides whether work is due, and then to Launch, which fills the
 * record in _job. FinishJob joins the work and shows the result, at once if it is already over,
 * otherwise at late update. The record, _jobHandle and _jobRunning belong together: the record
 * must stay in place until the handle is complete.
 */
#include "ui/widgets/GradientImage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cmath>
#include <cstring>

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "ui/cache/TextureExtensions.h"
#include "ui/extensions/MathExtensions.h"

namespace {

// Style::Both is -1, which has every bit set, so it passes the test for either axis.
constexpr int kHorizontalBit = 1;
constexpr int kVerticalBit = 2;
constexpr int kPaddedMultiple = 4;
constexpr int kProfileRuns = 100;
constexpr QPointF kCentre(0.5, 0.5);
constexpr float kPixelsPerUnit = 100;

/// A side of the texture from a side of the image: whole pixels, never 0, never more than the largest texture.
int RequiredSide(double side) {
  // std::clamp would let NaN through, and casting NaN to int is undefined.
  if (std::isnan(side)) return 1;
  // The floor comes before the absolute value: 0.4 gives 0 and then 1, -2.5 gives 3, and 5000
  // gives 4096.
  return static_cast<int>(std::clamp(std::abs(std::floor(side)), 1.0, double{GradientImage::kMAX_DIMENSION}));
}

/// Samples at i / count, so that the last is taken just short of the gradient's end.
std::vector<Color32> Samples(const ColorGradient& gradient, int count) {
  std::vector<Color32> samples;
  samples.reserve(count);
  for (int i = 0; i < count; ++i) {
    // A count of 4 reads 0, 0.25, 0.5 and 0.75; a count of 1 reads just the start.
    samples.push_back(Color32::From(gradient.Evaluate(std::clamp(static_cast<double>(i) / count, 0.0, 1.0))));
  }
  return samples;
}

// Samples are taken with alpha; the conversion to a pixel of three bytes drops it.
template <class Pixel>
std::vector<Pixel> As(const std::vector<Color32>& samples) {
  if constexpr (std::is_same_v<Pixel, Color32>) {
    return samples;
  } else {
    std::vector<Pixel> converted;
    converted.reserve(samples.size());
    for (const Color32& sample : samples) converted.push_back(sample.ToColor24());
    return converted;
  }
}

/// The buffer's bottom row becomes the image's last.
template <class Pixel>
QImage ToImage(const GradientJob<Pixel>& job) {
  constexpr auto kFormat = std::is_same_v<Pixel, Color32> ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
  QImage image(job.RowLength, job.RowCount, kFormat);
  const auto rowBytes = static_cast<size_t>(job.RowLength) * sizeof(Pixel);
  for (int y = 0; y < job.RowCount; ++y) {
    // Copied row by row because QImage aligns its scan lines to 4 bytes: 5 RGB pixels take 15
    // bytes here but 16 there.
    std::memcpy(image.scanLine(job.RowCount - 1 - y),
                job.Pixels.data() + static_cast<std::ptrdiff_t>(y) * job.RowLength, rowBytes);
  }
  return image;
}

}  // namespace

void GradientImage::SetStyle(Style style) {
  // std::exchange returns the old value, so setting the same style again costs nothing.
  if (std::exchange(_style, style) != style) Regenerate();
}

void GradientImage::SetHorizontalGradient(ColorGradient* gradient) {
  Follow(_horizontalGradient, gradient, _verticalGradient);
}

void GradientImage::SetVerticalGradient(ColorGradient* gradient) {
  Follow(_verticalGradient, gradient, _horizontalGradient);
}

// One gradient may serve both axes, and is then followed once.
void GradientImage::Follow(QPointer<ColorGradient>& axis, ColorGradient* gradient, const ColorGradient* otherAxis) {
  if (axis == gradient) return;
  // If the other axis still uses the old gradient, its connection must stay, or that axis would
  // miss later changes.
  if (axis && axis != otherAxis) axis->disconnect(this);
  axis = gradient;
  // A second connection to a shared gradient would make the texture twice for each change.
  if (gradient && gradient != otherAxis) connect(gradient, &ColorGradient::changed, this, &GradientImage::Regenerate);
  Regenerate();
}

void GradientImage::SetAlphaChannel(bool alphaChannel) {
  if (std::exchange(_alphaChannel, alphaChannel) != alphaChannel) Regenerate();
}

void GradientImage::SetGradientMixFactor(double factor) {
  // Stored as given; GradientJob::Execute does the clamping.
  if (std::exchange(_gradientMixFactor, factor) != factor) Regenerate();
}

void GradientImage::SetCompress(bool compress) {
  if (std::exchange(_compress, compress) != compress) Regenerate();
}

bool GradientImage::MustGenerateNewTexture(bool requireAlpha, int width, int height) const {
  if (!_generatedTexture) return true;
  if (_generatedTexture.Width() != width || _generatedTexture.Height() != height) return true;
  return (_generatedTexture.Format() == QImage::Format_RGBA8888) != requireAlpha;
}

void GradientImage::OnCreate() {
  // These connections outlast a disable. Changes in that time are dropped by _canLaunchJobs, and
  // OnEnable compares the size again.
  const auto sizeChanged = [this] { Console::Guarded([this] { MaybeGenerateGradient(false); }); };
  connect(Item(), &QQuickItem::widthChanged, this, sizeChanged);
  connect(Item(), &QQuickItem::heightChanged, this, sizeChanged);
}

void GradientImage::OnEnable() {
  // Must come first, since MaybeGenerateGradient returns without it.
  _canLaunchJobs = true;
  MaybeGenerateGradient(false);
}

void GradientImage::OnDisable() {
  _canLaunchJobs = false;
  // Joins the worker and shows its result, so a preserved texture is the latest one started.
  FinishJob();
  if (preserveTextureOnDisable) return;
  // A texture that is gone cannot stay on screen here, so the image shows its own source again.
  ClearOverrideSprite();
  DestroyTextureAndSprite();
}

void GradientImage::OnDestroy() {
  // Unlike OnDisable, this releases the texture even when preserveTextureOnDisable is set.
  FinishJob();
  DisposeJobData();
  ClearOverrideSprite();
  DestroyTextureAndSprite();
}

QString GradientImage::StyleName() const {
  const char* name = QMetaEnum::fromType<Style>().valueToKey(static_cast<int>(_style));
  // A value without a key, such as 0, is named by its number.
  return name ? QString(name) : QString::number(static_cast<int>(_style));
}

// Throws when the item is no Image, after turning the component off. Regenerate and the size
// handlers catch that through Guarded; OnEnable and ForceGenerate pass it on to their caller.
QQuickItem* GradientImage::Image() {
  if (!_imageReference && Item() && Item()->inherits("QQuickImage")) _imageReference = Item();
  if (!_imageReference) {
    SetEnabled(false);
    throw InvalidOperationError("GradientImage requires an Image component to work");
  }
  return _imageReference;
}

void GradientImage::MaybeGenerateGradient(bool force) {
  if (!_canLaunchJobs || !SceneObject::IsActiveInHierarchy(Item())) return;
  const QQuickItem* image = Image();
  // While a gradient that the style needs is missing, nothing is made and whatever is shown stays.
  if (HasBit(kHorizontalBit) && !_horizontalGradient) return;
  if (HasBit(kVerticalBit) && !_verticalGradient) return;

  // An axis the style does not use is one pixel: a Horizontal style on a 200 by 50 image makes 200
  // by 1. The absolute sizes are plain members, so a change to them is noticed at the next check.
  const double width = setAbsoluteWidth && HasBit(kHorizontalBit) ? absoluteWidth : image->width();
  const double height = setAbsoluteHeight && HasBit(kVerticalBit) ? absoluteHeight : image->height();
  const int w = HasBit(kHorizontalBit) ? RequiredSide(width) : 1;
  const int h = HasBit(kVerticalBit) ? RequiredSide(height) : 1;
  if (!force && !MustGenerateNewTexture(_alphaChannel, w, h)) return;

  const bool isMakingThatSize = std::visit(
      [&](const auto& job) {
        if constexpr (requires { job.TextureWidth; }) return job.TextureWidth == w && job.TextureHeight == h;
        return false;
      },
      _job);
  // This holds even when forced: a running job of the same size is left to finish. Callers whose
  // inputs changed must therefore call FinishJob first.
  if (_jobRunning && isMakingThatSize) return;
  FinishJob();
  Launch(w, h);
}

void GradientImage::Regenerate() {
  Console::Guarded([this] {
    // Without this, a running job of the same size would make the next call return, and the
    // texture would keep the old inputs.
    FinishJob();
    MaybeGenerateGradient(true);
  });
}

void GradientImage::Launch(int width, int height) {
  // With no bits set, neither gradient is required and both sides are 1, so style 0 gets this far.
  // The old gradient is taken down and listeners hear of a size of 0.
  if (static_cast<int>(_style) == 0) {
    ClearOverrideSprite();
    DestroyTextureAndSprite();
    Report(0, {0, 0});
    Console::Error("no gradient style selected", this);
    return;
  }
  CreateAndScheduleJob(width, height);
  // Set only after scheduling has returned, so a throw for an invalid style leaves no job marked
  // as running.
  _jobRunning = true;
  if (_jobHandle.IsCompleted()) FinishJob();
}

void GradientImage::CreateAndScheduleJob(int width, int height) {
  DisposeJobData();
  // Sampling happens here, so that the worker touches only copies and never the gradient objects.
  std::vector<Color32> horizontal =
      HasBit(kHorizontalBit) ? Samples(*_horizontalGradient, width) : std::vector<Color32>();
  std::vector<Color32> vertical = HasBit(kVerticalBit) ? Samples(*_verticalGradient, height) : std::vector<Color32>();
  const auto fill = [&](auto job) {
    job.TextureWidth = width;
    job.TextureHeight = height;
    // With compression, a width of 101 gives rows of 104 pixels, while TextureWidth stays 101.
    job.RowLength = _compress ? MathExtensions::GetNextMultipleOf(width, kPaddedMultiple) : width;
    job.RowCount = _compress ? MathExtensions::GetNextMultipleOf(height, kPaddedMultiple) : height;
    job.GradientMixFactor = static_cast<float>(_gradientMixFactor);
    // Moves the samples out, so this lambda can be called only once per job.
    FillJob(std::move(job), std::move(horizontal), std::move(vertical));
  };
  if (_alphaChannel) {
    fill(GradientJob32());
  } else {
    fill(GradientJob24());
  }
}

template <class Pixel>
void GradientImage::FillJob(GradientJob<Pixel> job, std::vector<Color32> horizontal, std::vector<Color32> vertical) {
  job.Pixels.assign(static_cast<size_t>(job.RowLength) * job.RowCount, Pixel());
  job.HorizontalGradient = As<Pixel>(horizontal);
  job.VerticalGradient = As<Pixel>(vertical);
  switch (_style) {
    case Style::Horizontal:
      std::ranges::copy(job.HorizontalGradient, job.Pixels.begin());
      _job = std::move(job);
      return;
    case Style::Vertical:
      // Steps by RowLength, not by 1, because padded rows are wider than the single column that is
      // filled.
      for (int y = 0; y < job.TextureHeight; ++y)
        job.Pixels[static_cast<size_t>(y) * job.RowLength] = job.VerticalGradient[y];
      _job = std::move(job);
      return;
    case Style::Both: {
      // The record is put into _job before its address is taken, since the worker writes straight
      // into the member's storage.
      auto& record = _job.emplace<GradientJob<Pixel>>(std::move(job));
      if (multithreaded) {
        _jobHandle = JobHandle::Schedule([&record] { record.Execute(); });
      } else {
        record.Execute();
      }
      return;
    }
  }
  // Reached by values that are no named style: 3 has both bits set but is not Both.
  throw ArgumentOutOfRangeError(Format("{0} is not a valid gradient style", static_cast<int>(_style)));
}

void GradientImage::FinishJob() {
  if (!_jobRunning) return;
  _jobHandle.Complete();
  // Cleared before generated is emitted, so a listener that calls back in does not finish the same
  // job twice.
  _jobRunning = false;

  const auto [image, drawn] = std::visit(
      [](const auto& job) -> std::pair<QImage, QSize> {
        if constexpr (requires { job.Pixels; }) return {ToImage(job), QSize(job.TextureWidth, job.TextureHeight)};
        return {};
      },
      _job);
  DisposeJobData();
  // The new one replaces the old at once, so that the image never shows an address whose picture is gone.
  _generatedTexture = Texture::FromImage(image, Format("{0}-generated-{1}", Name(), StyleName()), _compress);
  // The rectangle has the gradient's size, not the padded one: 101 by 50 in a texture of 104 by
  // 52.
  _generatedSprite = Sprite(_generatedTexture, QRectF(QPointF(0, 0), drawn), kCentre, kPixelsPerUnit);
  SetOverrideSprite(_generatedSprite);
  Report(TextureExtensions::GetEstimatedMemoryUseMegaBytes(_generatedTexture, true, 0),
         {_generatedTexture.Width(), _generatedTexture.Height()});
}

void GradientImage::DisposeJobData() {
  // Joined first, because the next line destroys the buffers the worker writes into.
  _jobHandle.Complete();
  _job = std::monostate();
}

void GradientImage::DestroyTextureAndSprite() {
  _generatedSprite = {};
  _generatedTexture = {};
}

void GradientImage::SetOverrideSprite(const Sprite& sprite) {
  if (!_imageReference) return;
  // Saved only on the first override; later the source is already a generated address, which must
  // not be taken for the image's own.
  if (!_imageSource) _imageSource = _imageReference->property("source");
  _imageReference->setProperty("source", sprite.Url());
}

void GradientImage::ClearOverrideSprite() {
  if (!_imageReference || !_imageSource) return;
  const QVariant source = *_imageSource;
  // Emptied so that the next override saves the source afresh.
  _imageSource.reset();
  _imageReference->setProperty("source", source);
}

void GradientImage::Report(float megaBytes, QSize dimensions) {
  // Stored before the signal, which is the notifier of both properties.
  _estimatedMemoryUseMb = megaBytes;
  _generatedTextureDimensions = dimensions;
  emit generated();
}

void GradientImage::WriteTextureToDisk() const {
  if (!_generatedTexture) return Console::Error("No texture to write to disk", this);
  const Texture copy = TextureExtensions::CreateReadableCopy(_generatedTexture);
  const QDir folder(Application::DataPath());
  const QString path = folder.filePath(Format("Assets/gradient_image_texture_{0}.png", StyleName()));
  QDir().mkpath(QFileInfo(path).path());
  const QImage& pixels = copy.Pixels();
  switch (_style) {
    case Style::Both: return TextureExtensions::SaveToDiskPNG(copy, path);
    // Row 0 of the buffer became the image's last row, and with padding it is the only one that
    // holds the gradient.
    case Style::Horizontal:
      return TextureExtensions::SaveToDiskPNG(
          Texture::FromImage(pixels.copy(0, pixels.height() - 1, pixels.width(), 1)), path);
    case Style::Vertical:
      return TextureExtensions::SaveToDiskPNG(Texture::FromImage(pixels.copy(0, 0, 1, pixels.height())), path);
  }
  throw ArgumentOutOfRangeError("style");
}

void GradientImage::ProfileTest() {
  QElapsedTimer timer;
  timer.start();
  for (int run = 0; run < kProfileRuns; ++run) {
    ForceGenerate();
    // Without this, the next run could find a job of the same size still running and skip its own.
    FinishJob();
  }
  Console::Log(Format("Elapsed: {0} ms", timer.elapsed()), this);
}

#include "moc_GradientImage.cpp"
