/*
 * Draws every frame, turn and tint of a layout into one image, off the main thread. `Get` finds
 * the layout in a list, or adds it and queues a job; the job runs `Make`, which rasterises the
 * source into a strip of frames and builds the sheet from it. The constructor turns the frames,
 * then tints the turned copies into the places that `Cell` names, so writing and later lookups
 * share one index formula.
 */
#include "engine/particles/SpriteSheet.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>

#include <atomic>
#include <cmath>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/tasks/CrossThread.h"

namespace {

/// The widest picture that every renderer takes as one texture.
constexpr int kLargestWidth = 4096;
/// Between cells, so that a smoothly scaled cell never shows a sliver of its neighbour.
constexpr int kGutter = 1;

// Qt opens resources by a leading colon: `qrc:/art/coin.svg` becomes `:/art/coin.svg`.
QString FilePath(const QUrl& source) {
  if (source.scheme() == "qrc") return ':' + source.path();
  return source.isLocalFile() ? source.toLocalFile() : source.toString();
}

/// The source drawn so that the longer side of one frame is `framePixels` long.
QImage Rasterise(const SpriteSheet::Layout& layout) {
  const QString path = FilePath(layout.source);
  QSvgRenderer svg;
  QImage bitmap;
  const bool isSvg = path.endsWith(".svg", Qt::CaseInsensitive);
  QSizeF size;
  if (isSvg) {
    if (!svg.load(path)) return {};
    size = svg.viewBoxF().size();
  } else {
    if (!bitmap.load(path)) return {};
    size = bitmap.size();
  }
  // With 4 frames in a 400 by 50 picture and `framePixels` 32, a frame is 100 by 50, the scale
  // 0.32 and the result 32 by 16. Rounding one frame and then multiplying keeps the strip's width
  // divisible by the frame count, which the constructor relies on.
  const double scale = layout.framePixels / std::max(size.width() / layout.frames, size.height());
  const QSize frame(std::max(1, qRound(size.width() / layout.frames * scale)),
                    std::max(1, qRound(size.height() * scale)));
  if (!isSvg) {
    return bitmap.scaled(frame.width() * layout.frames, frame.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  QImage strip(frame.width() * layout.frames, frame.height(), QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  svg.render(&painter, QRectF(QPointF(), strip.size()));
  return strip;
}

/// Copies an area of `from` to `at` in `to`, each channel multiplied by the tint's, as a tinted material would.
void CopyTinted(const QImage& from, QRect area, QImage& to, QPoint at, const QColor& tint) {
  const auto [red, green, blue, alpha] = std::array{tint.red(), tint.green(), tint.blue(), tint.alpha()};
  for (int y = 0; y < area.height(); ++y) {
    const auto* source = reinterpret_cast<const QRgb*>(from.constScanLine(area.y() + y)) + area.x();
    auto* target = reinterpret_cast<QRgb*>(to.scanLine(at.y() + y)) + at.x();
    for (int x = 0; x < area.width(); ++x) {
      const QRgb pixel = source[x];
      target[x] = qRgba(qRed(pixel) * red / 255, qGreen(pixel) * green / 255, qBlue(pixel) * blue / 255,
                        qAlpha(pixel) * alpha / 255);
    }
  }
}

}  // namespace

namespace {

/// A sheet that a worker thread makes: it writes `sheet` and then sets `isDone`, and the main thread reads them.
struct Making {
  SpriteSheet::Layout layout;
  std::shared_ptr<const SpriteSheet> sheet;
  // Also set when making failed, so true with a null `sheet` means failure. Storing with release
  // and loading with acquire lets a reader that sees true read `sheet` without a lock.
  std::atomic<bool> isDone = false;
};

/// Main thread only. A run uses a handful of layouts; one that failed is kept too, so that it is reported once.
std::vector<std::shared_ptr<Making>>& Made() {
  static std::vector<std::shared_ptr<Making>> made;
  return made;
}

}  // namespace

std::shared_ptr<const SpriteSheet> SpriteSheet::Get(const Layout& layout) {
  auto& made = Made();
  const auto found = std::ranges::find(made, layout, [](const auto& making) { return making->layout; });
  if (found != made.end()) return (*found)->isDone.load(std::memory_order_acquire) ? (*found)->sheet : nullptr;

  auto making = std::make_shared<Making>();
  making->layout = layout;
  // Listed before the job starts, so a second ask for the same layout waits for this one instead
  // of making another. Nothing takes entries out again.
  made.push_back(making);
  CrossThread::Start(*QThreadPool::globalInstance(), [making] {
    making->sheet = Make(making->layout);
    making->isDone.store(true, std::memory_order_release);
  });
  return nullptr;
}

bool SpriteSheet::IsAnyBeingMade() {
  return std::ranges::any_of(Made(),
                             [](const auto& making) { return !making->isDone.load(std::memory_order_acquire); });
}

// Runs on the worker thread. `frames` is checked first because `Rasterise` divides by it; a bad
// value is reported like an unreadable file.
std::shared_ptr<const SpriteSheet> SpriteSheet::Make(const Layout& layout) {
  const QImage strip = layout.frames > 0 && layout.framePixels > 0 ? Rasterise(layout) : QImage();
  if (strip.isNull()) {
    Console::Error(Format("The particle texture '{0}' could not be read", layout.source.toString()));
    return nullptr;
  }
  return std::shared_ptr<const SpriteSheet>(new SpriteSheet(layout, strip));
}

SpriteSheet::SpriteSheet(Layout layout, const QImage& strip) : _layout(std::move(layout)) {
  // `Cell` takes a remainder by the number of colours, so the list must not be empty. Only this
  // copy changes; the layout in the list of sheets still matches the next ask.
  if (_layout.colours.isEmpty()) _layout.colours = {Qt::white};
  const QSize frame(strip.width() / _layout.frames, strip.height());
  const bool turns = _layout.turns > 1;
  // The diagonal, so that a frame fits at any angle: 30 by 40 needs a square of 50.
  const int side = static_cast<int>(std::ceil(std::hypot(frame.width(), frame.height())));
  const QSize cell = turns ? QSize(side, side) : frame;
  _cellSize = cell;

  const int count = _layout.frames * _layout.turns * static_cast<int>(_layout.colours.size());
  const QSize stride = cell + QSize(2 * kGutter, 2 * kGutter);
  // Close to a square, within the width limit: 4 frames, 16 turns and 2 colours make 128 cells, so
  // 12 columns and, rounded up, 11 rows.
  _columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count))), 1, std::max(1, kLargestWidth / stride.width()));
  const int rows = (count + _columns - 1) / _columns;
  _image = QImage(_columns * stride.width(), rows * stride.height(), QImage::Format_ARGB32_Premultiplied);
  _image.fill(Qt::transparent);

  // Each frame is turned once and then copied in each tint, which costs far less than turning it for every tint.
  QImage turned(cell.width() * _layout.frames, cell.height() * _layout.turns, QImage::Format_ARGB32_Premultiplied);
  turned.fill(Qt::transparent);
  QPainter painter(&turned);
  painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
  for (int f = 0; f < _layout.frames; ++f) {
    const QImage picture = strip.copy(f * frame.width(), 0, frame.width(), frame.height());
    for (int turn = 0; turn < _layout.turns; ++turn) {
      painter.save();
      // The origin moves to the cell's centre before the turn, so the frame turns about its own
      // middle; turn 4 of 16 is 90 degrees clockwise.
      painter.translate((f + 0.5) * cell.width(), (turn + 0.5) * cell.height());
      painter.rotate(360.0 * turn / _layout.turns);
      painter.drawImage(QPointF(-frame.width() / 2.0, -frame.height() / 2.0), picture);
      painter.restore();
    }
  }
  painter.end();
  for (int colour = 0; colour < _layout.colours.size(); ++colour) {
    for (int f = 0; f < _layout.frames; ++f) {
      for (int turn = 0; turn < _layout.turns; ++turn) {
        const QRect area(f * cell.width(), turn * cell.height(), cell.width(), cell.height());
        CopyTinted(turned, area, _image, Cell(f, turn, colour).topLeft().toPoint(), _layout.colours[colour]);
      }
    }
  }
}

// Frames run fastest, then turns, then colours. With 4 frames, 16 turns and 12 columns, frame 1,
// turn 2, colour 1 is index (16 + 2) * 4 + 1 = 73: column 1, row 6. The gutter is left out of the
// result.
QRectF SpriteSheet::Cell(int frame, int turn, int colour) const {
  const auto wrap = [](int value, qsizetype count) { return static_cast<int>(((value % count) + count) % count); };
  const int index =
      (wrap(colour, _layout.colours.size()) * _layout.turns + wrap(turn, _layout.turns)) * _layout.frames +
      wrap(frame, _layout.frames);
  const QSizeF stride = _cellSize + QSizeF(2 * kGutter, 2 * kGutter);
  const int column = index % _columns;
  const int row = index / _columns;
  return {QPointF(column * stride.width() + kGutter, row * stride.height() + kGutter), _cellSize};
}
