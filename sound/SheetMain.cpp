// Writes every sound of the game one after another into one WAV file, to listen to them side by
// side, and their waveforms as one picture, to look them over: varnok-sound-sheet OUT.wav OUT.png

#include "sound/SoundBook.h"
#include "sound/WavFile.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <fstream>

int main(int argc, char* argv[]) {
    // QPainter needs a QGuiApplication in the process to draw text into the image.
    QGuiApplication app(argc, argv);
    using namespace varnok::sound;
    if (argc != 3) {
        QTextStream(stderr) << "usage: varnok-sound-sheet OUTPUT.wav OUTPUT.png\n";
        return 2;
    }
    constexpr double kGap = 0.6; // seconds of silence after each sound
    constexpr int kRowHeight = 72;
    constexpr int kLabelWidth = 110;
    constexpr double kPixelsPerSecond = 1200.0;
    constexpr double kHalfRow = kRowHeight / 2.0 - 2.0; // full scale, in pixels from the middle

    Samples all;
    // The picture is the label column plus 0.65 s of waveform, 110 + 780 = 890 pixels wide, and
    // one 72-pixel row per cue, 1080 high; anything in a sound past 0.65 s is left off the
    // picture.
    QImage sheet(kLabelWidth + static_cast<int>(0.65 * kPixelsPerSecond), kRowHeight * int(kCueCount),
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < kCueCount; ++i) {
        const Samples samples = RenderCue(static_cast<Cue>(i));
        // Both the sound and its gap of silence go in at the time where `all` ends so far, its
        // sample count over the rate, so they follow one another.
        MixAt(all, samples, static_cast<double>(all.size()) / kSampleRate);
        MixAt(all, Samples(SampleCount(kGap)), static_cast<double>(all.size()) / kSampleRate);

        const int top = kRowHeight * static_cast<int>(i);
        const int middle = top + kRowHeight / 2;
        painter.setPen(QColor(200, 200, 200));
        painter.drawLine(0, top, sheet.width(), top);
        painter.drawLine(kLabelWidth, middle, sheet.width(), middle);
        // The -1 dBFS ceiling, that no sound may touch.
        const double ceiling = std::pow(10.0, kCuePeakCeilingDb / 20.0) * kHalfRow;
        painter.setPen(QColor(240, 170, 170));
        painter.drawLine(kLabelWidth, middle - int(ceiling), sheet.width(), middle - int(ceiling));
        painter.drawLine(kLabelWidth, middle + int(ceiling), sheet.width(), middle + int(ceiling));
        painter.setPen(Qt::black);
        painter.drawText(
            QRect(4, top, kLabelWidth - 8, kRowHeight), Qt::AlignVCenter | Qt::AlignLeft,
            QString::fromLatin1(kCueNames[i].data(), static_cast<qsizetype>(kCueNames[i].size())) +
                QStringLiteral("\n%1 ms\npeak %2 dB")
                    .arg(samples.size() * 1000 / kSampleRate)
                    .arg(PeakDb(samples), 0, 'f', 1));
        painter.setPen(QColor(20, 90, 160));
        // At 48000 Hz and 1200 pixels per second, each column of pixels covers 40 samples.
        const double perPixel = kSampleRate / kPixelsPerSecond;
        for (int x = 0; x + kLabelWidth < sheet.width(); ++x) {
            const auto from = static_cast<std::size_t>(x * perPixel);
            const auto to = std::min(samples.size(), static_cast<std::size_t>((x + 1) * perPixel));
            // Past the end of the sound a column has no samples, and so do all the ones after it.
            if (from >= to)
                break;
            // The column is one vertical stroke from its highest to its lowest sample; y grows
            // downward, so the high sample is subtracted from the middle to land above it.
            const auto [low, high] = std::minmax_element(samples.begin() + from, samples.begin() + to);
            painter.drawLine(kLabelWidth + x, middle - int(*high * kHalfRow), kLabelWidth + x,
                             middle - int(*low * kHalfRow));
        }
    }
    // The painter has to be ended before the image is saved.
    painter.end();

    const std::vector<std::uint8_t> bytes = WavBytes(ToPcm(all));
    std::ofstream wav(argv[1], std::ios::binary | std::ios::trunc);
    wav.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The WAV file is written before the PNG is saved, and a failure of either gives the same
    // message and status 1.
    if (!wav.flush() || !sheet.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        QTextStream(stderr) << "varnok-sound-sheet: cannot write the sheet\n";
        return 1;
    }
    return 0;
}
