#pragma once
// Gives Qt's offscreen platform one screen of a chosen size (its default is 800 by 800), so a
// window laid out for a desktop screen opens as it would there. Call before the application
// object exists; does nothing when another platform is in use. The file must outlive the call.

#include <QByteArray>
#include <QTemporaryFile>

inline void UseOffscreenScreen(QTemporaryFile& config, int width, int height) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform != "offscreen" || !config.open()) return;
  config.write(QByteArray("{\"screens\":[{\"name\":\"screen\",\"x\":0,\"y\":0,\"width\":") +
               QByteArray::number(width) + ",\"height\":" + QByteArray::number(height) + "}]}");
  config.flush();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}
