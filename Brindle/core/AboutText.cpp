#include "AboutText.h"

#include "QZHidClass.h"

#include <QtGlobal>

namespace brindle::core {

namespace {

// What a unit reports, fit for one line: control characters shown as "?".
QString reported(const std::string& text)
{
    QString shown = QString::fromStdString(text).trimmed();
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    return shown;
}

} // namespace

QStringList programFacts()
{
    return {
        QStringLiteral("Brindle %1").arg(QStringLiteral(BRINDLE_VERSION)),
        QStringLiteral("Loads cabinet impulse responses and amp models into an amp-modelling unit over USB."),
        QStringLiteral("Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later). "
                       "There is no warranty, to the extent permitted by law."),
        QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())),
    };
}

QString unitIdentityText(const HidDeviceIdentity& identity)
{
    const QString product = reported(identity.product);
    const QString serial = reported(identity.serial);
    return QStringLiteral("Unit: %1, %2, release %3")
        .arg(product.isEmpty() ? QStringLiteral("no product name") : product,
             serial.isEmpty() ? QStringLiteral("no serial number") : QStringLiteral("serial number %1").arg(serial))
        .arg(identity.release);
}

QString heldUnitText()
{
    if (!isOpenDevice.load())
        return QStringLiteral("No unit connected.");
    return unitIdentityText(HID_Identity());
}

} // namespace brindle::core
