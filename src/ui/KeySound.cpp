/*
 * Plays a click for a key press without holding up the caller. play() asks the callback and queues
 * sound(). That opens the outputs on its first run, then restarts the next one in rotation.
 */
#include "ui/KeySound.h"

#include "ui/KeyClick.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QMetaObject>

namespace vexor {

namespace {
constexpr int kPoolSize = 4;
constexpr double kVolume = 0.6;
} // namespace

KeySound::KeySound(std::function<bool()> enabled, QObject* parent) : QObject(parent), enabled_(std::move(enabled)) {}

void KeySound::openOutputs() {
    // Set before the checks below, so a missing device or unsupported format is not tried again at
    // each click.
    opened_ = true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(keyclick::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return;
    // The outputs play the samples behind the WAV header.
    static const QByteArray pcm = keyclick::wav().mid(keyclick::kHeaderSize);
    for (int i = 0; i < kPoolSize; ++i) {
        auto* sink = new QAudioSink(device, format, this);
        if (sink->error() != QAudio::NoError) {
            delete sink;
            continue;
        }
        sink->setVolume(kVolume);
        auto* buffer = new QBuffer(this);
        buffer->setData(pcm);
        players_.push_back({sink, buffer});
    }
}

KeySound::~KeySound() {
    for (const Player& player : players_) player.sink->stop();
}

void KeySound::play() {
    if (!enabled_ || !enabled_()) return;
    ++queued_;
    // With this object as context, a click still queued when it is destroyed is dropped.
    QMetaObject::invokeMethod(this, [this] { sound(); }, Qt::QueuedConnection);
}

void KeySound::sound() {
    if (!opened_) openOutputs();
    // An empty pool must stop here, since the index step below would divide by zero.
    if (players_.empty()) return;
    const Player& player = players_[next_];
    next_ = (next_ + 1) % players_.size();
    // The sink reads from the buffer, so it stops before the buffer is closed.
    player.sink->stop();
    player.buffer->close();
    player.buffer->open(QIODevice::ReadOnly); // rewind to the first sample
    player.sink->start(player.buffer);
}

} // namespace vexor
