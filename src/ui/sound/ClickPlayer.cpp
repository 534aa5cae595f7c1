// The vexor-audio module: the key click on a pool of audio outputs.
#include "ui/sound/ClickPlayer.h"

#include "ui/sound/KeyClick.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <memory>
#include <vector>

namespace vexor {
namespace {

constexpr int kPoolSize = 4;
constexpr double kVolume = 0.6;

// Up to four clicks overlap; a fifth rewinds the output of the first.
class PooledClickPlayer final : public ClickPlayer {
public:
    PooledClickPlayer() {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;
        QAudioFormat format;
        format.setSampleRate(keyclick::kSampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) return;
        // The outputs play the samples behind the WAV header.
        const QByteArray pcm = keyclick::wav().mid(keyclick::kHeaderSize);
        for (int i = 0; i < kPoolSize; ++i) {
            auto sink = std::make_unique<QAudioSink>(device, format);
            if (sink->error() != QAudio::NoError) continue;
            sink->setVolume(kVolume);
            auto buffer = std::make_unique<QBuffer>();
            buffer->setData(pcm);
            players_.push_back({std::move(sink), std::move(buffer)});
        }
    }

    ~PooledClickPlayer() override {
        for (const Player& player : players_) player.sink->stop();
    }

    int outputCount() const override { return static_cast<int>(players_.size()); }

    void play() override {
        if (players_.empty()) return;
        const Player& player = players_[next_];
        next_ = (next_ + 1) % players_.size();
        player.sink->stop();
        player.buffer->close();
        player.buffer->open(QIODevice::ReadOnly); // rewind to the first sample
        player.sink->start(player.buffer.get());
    }

private:
    struct Player {
        std::unique_ptr<QAudioSink> sink;
        std::unique_ptr<QBuffer> buffer;
    };
    std::vector<Player> players_;
    std::size_t next_ = 0;
};

} // namespace
} // namespace vexor

extern "C" Q_DECL_EXPORT vexor::ClickPlayer* vexor_create_click_player() { return new vexor::PooledClickPlayer(); }
