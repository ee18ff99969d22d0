/*
 * Makes Qt's xcb platform plugin draw without MIT-SHM shared memory.
 */
#include "screenupdates.h"

#include <QByteArray>
#include <QtGlobal>

void PreferPlainScreenUpdates()
{
    // Must precede QGuiApplication's construction, which loads the plugin.
    qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
}
