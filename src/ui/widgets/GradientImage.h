// Paints the `Image` it sits on with a gradient texture made to the image's size: across, up, or a mix of both.
#pragma once

#include <QSize>

#include <variant>

#include "engine/graphics/ColorGradient.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tasks/JobHandle.h"
#include "ui/widgets/GradientJob.h"

/// The texture follows the image's size and is made again only when its size or format no longer fits; a change of
/// a gradient or of how it is made makes it again at once, and what goes wrong then is logged. The per-pixel mix of
/// both axes may run on a worker thread; it is joined at the end of the frame that started it, so the texture is always
/// there by the next frame.
class GradientImage : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Style style READ GetStyle WRITE SetStyle)
  Q_PROPERTY(ColorGradient* horizontalGradient READ HorizontalGradient WRITE SetHorizontalGradient)
  Q_PROPERTY(ColorGradient* verticalGradient READ VerticalGradient WRITE SetVerticalGradient)
  Q_PROPERTY(bool alphaChannel READ AlphaChannel WRITE SetAlphaChannel)
  Q_PROPERTY(double gradientMixFactor READ GradientMixFactor WRITE SetGradientMixFactor)
  Q_PROPERTY(bool multithreaded MEMBER multithreaded)
  Q_PROPERTY(bool preserveTextureOnDisable MEMBER preserveTextureOnDisable)
  Q_PROPERTY(bool compress READ Compress WRITE SetCompress)
  Q_PROPERTY(bool setAbsoluteWidth MEMBER setAbsoluteWidth)
  Q_PROPERTY(bool setAbsoluteHeight MEMBER setAbsoluteHeight)
  Q_PROPERTY(int absoluteWidth MEMBER absoluteWidth)
  Q_PROPERTY(int absoluteHeight MEMBER absoluteHeight)
  Q_PROPERTY(double estimatedMemoryUseMb READ EstimatedMemoryUseMb NOTIFY generated)
  Q_PROPERTY(QSize generatedTextureDimensions READ GeneratedTextureDimensions NOTIFY generated)

 public:
  /// Read as bits: 1 across, 2 up. 0 is no style.
  enum class Style { Horizontal = 1, Vertical = 2, Both = -1 };
  Q_ENUM(Style)

  static constexpr int kMAX_DIMENSION = 4096;

  bool multithreaded = true;
  bool preserveTextureOnDisable = false;
  bool setAbsoluteWidth = false;
  bool setAbsoluteHeight = false;
  int absoluteWidth = 256;
  int absoluteHeight = 256;

  Style GetStyle() const { return _style; }
  void SetStyle(Style style);
  ColorGradient* HorizontalGradient() const { return _horizontalGradient; }
  void SetHorizontalGradient(ColorGradient* gradient);
  ColorGradient* VerticalGradient() const { return _verticalGradient; }
  void SetVerticalGradient(ColorGradient* gradient);
  bool AlphaChannel() const { return _alphaChannel; }
  void SetAlphaChannel(bool alphaChannel);
  double GradientMixFactor() const { return _gradientMixFactor; }
  void SetGradientMixFactor(double factor);
  bool Compress() const { return _compress; }
  void SetCompress(bool compress);

  float EstimatedMemoryUseMb() const { return _estimatedMemoryUseMb; }
  QSize GeneratedTextureDimensions() const { return _generatedTextureDimensions; }
  const Texture& GeneratedTexture() const { return _generatedTexture; }
  const Sprite& GeneratedSprite() const { return _generatedSprite; }

  /// Makes the texture again even when it fits.
  Q_INVOKABLE void ForceGenerate() { MaybeGenerateGradient(true); }
  /// For developers: the texture as "Assets/gradient_image_texture_STYLE.png" in the app's data folder, one row or
  /// column of it for a single axis.
  Q_INVOKABLE void WriteTextureToDisk() const;
  /// For developers: times 100 forced generations, each finished at once.
  Q_INVOKABLE void ProfileTest();

  /// Whether a texture of `width` by `height`, with or without alpha, would have to replace the one there is.
  bool MustGenerateNewTexture(bool requireAlpha, int width, int height) const;

 signals:
  void generated();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override { FinishJob(); }
  void OnDisable() override;
  void OnDestroy() override;

 private:
  using Job = std::variant<std::monostate, GradientJob32, GradientJob24>;

  bool HasBit(int bit) const { return (static_cast<int>(_style) & bit) != 0; }
  QString StyleName() const;
  /// The item, which must be an `Image`.
  QQuickItem* Image();
  void MaybeGenerateGradient(bool force);
  void Follow(QPointer<ColorGradient>& axis, ColorGradient* gradient, const ColorGradient* otherAxis);
  /// Finishes what runs and makes the texture again, for a change of what it is made from. Errors are logged.
  void Regenerate();
  void Launch(int width, int height);
  void CreateAndScheduleJob(int width, int height);
  template <class Pixel>
  void FillJob(GradientJob<Pixel> job, std::vector<Color32> horizontal, std::vector<Color32> vertical);
  void FinishJob();
  void DisposeJobData();
  void DestroyTextureAndSprite();
  void SetOverrideSprite(const Sprite& sprite);
  void ClearOverrideSprite();
  void Report(float megaBytes, QSize dimensions);

  Style _style = Style::Both;
  QPointer<ColorGradient> _horizontalGradient;
  QPointer<ColorGradient> _verticalGradient;
  bool _alphaChannel = false;
  double _gradientMixFactor = 0.5;
  bool _compress = false;
  float _estimatedMemoryUseMb = 0;
  QSize _generatedTextureDimensions{0, 0};

  Texture _generatedTexture;
  Sprite _generatedSprite;
  /// The image's own source, given back when the gradient no longer shows.
  std::optional<QVariant> _imageSource;
  bool _jobRunning = false;
  bool _canLaunchJobs = false;
  QPointer<QQuickItem> _imageReference;
  /// The record of the job in hand: its kind says whether it has alpha, whatever `alphaChannel` says by now.
  Job _job;
  /// After the record, so that it goes first and joins the work that writes into the record.
  JobHandle _jobHandle;
};
