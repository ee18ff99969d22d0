// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filebytes.h"

#include <QFile>

#include <stdexcept>

// Reads and writes whole files for the tests and builds the CR LF text to compare them with; an
// open that fails gives no bytes when reading, but throws when writing, as does a short write.
QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file " + path.toStdString());
}

QByteArray CrLfLines(const QList<QByteArray>& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text.append(line).append("\r\n");
    return text;
}

QByteArray GeneratedTable(int count)
{
    QByteArray text;
    text.reserve(qsizetype(count) * 20);
    for (int i = 0; i < count; ++i) {
        // The product needs 64 bits: 150000 * 99999 is about 1.5e10. Three lines score 99999,
        // 66666 and 33333.
        const qint64 score = qint64(count - i) * 99999 / count;
        text.append(QByteArray::number(score).rightJustified(5, '0') + "     P" +
                    QByteArray::number(i).rightJustified(6, '0') + "\r\n");
    }
    return text;
}
