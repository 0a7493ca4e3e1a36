#pragma once
// The card of one recommended video: its cover, title and author, "Open Video", and, for a
// video that comes with a build link, its description (when it has one) and "Open Build".
#include <QFrame>
#include <functional>

#include "pages/dvideo.h"

namespace korvath {

class HttpClient;

struct VideoCardActions {
    std::function<void(const QString& link)> openLink;
};

class VideoCard : public QFrame {
    Q_OBJECT
public:
    // The cover is loaded through `client`.
    VideoCard(const DVideo& record, HttpClient* client, const VideoCardActions& actions, QWidget* parent = nullptr);
};

}  // namespace korvath
