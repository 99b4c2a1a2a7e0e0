#include "RecordingOpener.h"

bool RecordingOpener::open(const QString &path)
{
    m_opened.append(path);
    return m_succeeds;
}
