/*
 * Keeps a feed address, trimmed and strictly parsed once, and hands it to the desktop's browser on
 * request; an unusable address makes the request do nothing.
 */
#include "ui/menus/Updater.h"

#include <QDesktopServices>

namespace vexor {

FeedUpdater::FeedUpdater(const QString& feedUrl) : feed_(feedUrl.trimmed(), QUrl::StrictMode) {}

bool FeedUpdater::canCheckForUpdates() const {
    return feed_.isValid() && (feed_.scheme() == QLatin1String("https") || feed_.scheme() == QLatin1String("http")) &&
           !feed_.host().isEmpty();
}

void FeedUpdater::checkForUpdates() {
    if (canCheckForUpdates()) QDesktopServices::openUrl(feed_);
}

} // namespace vexor
