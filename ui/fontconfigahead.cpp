// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontconfigahead.h"

#include <QLibrary>

// fontconfig sets itself up once per process, whichever thread asks first;
// Qt asks again later and finds it done. The library is the one Qt's GUI
// module has loaded already.
FontConfigAhead::FontConfigAhead()
{
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(QLibrary::resolve(QStringLiteral("fontconfig"), 1, "FcInit")))
        reader_ = std::thread(init);
}

FontConfigAhead::~FontConfigAhead()
{
    if (reader_.joinable())
        reader_.join();
}
