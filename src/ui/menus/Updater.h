#pragma once

#include <QString>
#include <QUrl>

namespace vexor {

// The software-update service as the shell uses it: whether a check is
// possible, and a check on request.
class Updater {
public:
    virtual ~Updater() = default;
    virtual bool canCheckForUpdates() const = 0;
    virtual void checkForUpdates() = 0;
};

// Updates announced on a web page: the user's settings may name its address
// ("updateFeedURL", none by default). Without a valid http(s) address no
// check is possible and the menu has no such entry; a check opens the page
// in the user's browser. Nothing is ever downloaded or run by the
// application itself.
class FeedUpdater final : public Updater {
public:
    explicit FeedUpdater(const QString& feedUrl);
    bool canCheckForUpdates() const override;
    void checkForUpdates() override;

private:
    QUrl feed_;
};

} // namespace vexor
