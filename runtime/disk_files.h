#pragma once
// The file steps done on the real disk, checked to the last one: a write the
// disk did not take, a flush or a sync that failed, a name already taken.
#include "runtime/services.h"

namespace rt {

class DiskFiles : public Files {
public:
    QString programDir() const override;
    QString currentDir() const override;
    QStringList list(const QString& folder) override;
    std::optional<QByteArray> read(const QString& path) override;
    QStringList listHidden(const QString& folder) override;
    std::unique_ptr<NewFile> create(const QString& path) override;
    // On a file system without links the file is renamed instead, still
    // never over another file; the existing name is gone then.
    FileResult link(const QString& existing, const QString& name) override;
    FileResult replace(const QString& from, const QString& to) override;
    FileResult remove(const QString& path) override;
    bool syncFolder(const QString& folder) override;
    std::optional<NameLook> look(const QString& path) override;
    bool processRuns(qint64 pid) override;
};

} // namespace rt
