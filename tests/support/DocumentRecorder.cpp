#include "DocumentRecorder.h"

OutputResult DocumentRecorder::deliver(const Document &document, const QString &name)
{
    m_finished.append({name, document});
    return {OutputResult::Status::Opened, name + QStringLiteral(".docx")};
}

Document DocumentRecorder::last() const
{
    return m_finished.isEmpty() ? Document() : m_finished.last().document;
}
