/*
 * Fetches a picture over HTTP and shows it scaled to the widget's width. While it loads, or when
 * it fails, the widget shows either a grey placeholder with a play sign or nothing at all. Every
 * change of state updates the geometry, repaints and emits stateChanged. A reply is ignored when
 * another address has been asked for since.
 */
#include "pages/ui/network_picture.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include "calculator/log_text.h"
#include "exchange/ui/http_client.h"
#include "widgets/link_opener.h"

namespace korvath {

NetworkPicture::NetworkPicture(HttpClient* client, bool placeholder, QWidget* parent)
    : QWidget(parent), client_(client), placeholder_(placeholder) {
    setObjectName("networkPicture");
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QImage NetworkPicture::decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // The header is read first, so pictures whose size is unknown or larger than kPictureMaxSide
    // on either side are rejected without being decoded.
    if (!size.isValid() || size.width() > kPictureMaxSide || size.height() > kPictureMaxSide) return {};
    return reader.read();
}

void NetworkPicture::load(const QString& address) {
    address_ = address;
    // The old picture is dropped at once, so the widget never shows the previous address's image
    // under the new one.
    image_ = QImage();
    // An address that is not a web link, or a missing client, fails without sending a request.
    if (!isWebLink(address) || !client_) {
        setState(State::Failed);
        return;
    }
    setState(State::Loading);
    HttpRequest request;
    request.url = QUrl(address, QUrl::StrictMode);
    request.maxReplyBytes = kPictureReplyLimit;
    // Plain HTTP is allowed, but the reply's size is capped at kPictureReplyLimit.
    request.allowPlainHttp = true;
    client_->send(request, this, [this, address](const HttpReply& reply) {
        if (address != address_) return;  // another picture was asked for since
        QImage picture;
        // Only a completed reply with status 200 is decoded. Anything else, or bytes that do not
        // decode, ends in Failed.
        if (reply.completed && reply.status == 200) picture = decode(reply.body);
        if (picture.isNull()) {
            qInfo().noquote() << "Picture not loaded:" << QString::fromStdString(addressForLog(address.toStdString()));
            setState(State::Failed);
            return;
        }
        image_ = picture;
        setState(State::Loaded);
    });
}

int NetworkPicture::heightForWidth(int width) const {
    width = qMax(0, width);
    // The height follows the picture's aspect ratio: a width of 320 with a 640 × 360 picture gives
    // 320 × 360 / 640 = 180.
    if (state_ == State::Loaded && image_.width() > 0) return width * image_.height() / image_.width();
    // The placeholder is 16:9 (320 gives 180). Without a placeholder the widget takes no height
    // until the picture has loaded.
    return placeholder_ ? width * 9 / 16 : 0;
}

QSize NetworkPicture::sizeHint() const { return {kHintWidth, heightForWidth(kHintWidth)}; }

void NetworkPicture::setState(State s) {
    state_ = s;
    updateGeometry();
    update();
    emit stateChanged(s);
}

void NetworkPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    if (state_ == State::Loaded) {
        p.drawImage(rect(), image_);
        return;
    }
    if (!placeholder_) return;
    p.fillRect(rect(), QColor(0xE0, 0xE0, 0xE0));
    // A play sign in the middle stands in for the cover.
    const qreal s = qMin(width(), height()) / 4.0;
    const QPointF c = QRectF(rect()).center();
    QPainterPath play;
    play.moveTo(c.x() - s / 2, c.y() - s / 2);
    play.lineTo(c.x() + s / 2, c.y());
    play.lineTo(c.x() - s / 2, c.y() + s / 2);
    play.closeSubpath();
    p.fillPath(play, QColor(0x9E, 0x9E, 0x9E));
}

}  // namespace korvath
