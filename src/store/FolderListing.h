#pragma once

#include "store/FileStamp.h"
#include "store/NameTable.h"

#include <QByteArrayView>

#include <bitset>
#include <functional>
#include <vector>

class FolderReader;

// The job cards a folder holds ("...-schedaC 12", "...-schedaF 3"), from one
// listing, kept until the folder itself changes: adding, removing or
// renaming a file changes the folder's stamp. Cards are kept by stem (the
// name up to the number) with the set of numbers found, so a walk asks once
// per name which of its hundred cards exist.
class FolderListing
{
public:
    // Numbers 1 to 999 as written in file names, without leading zeros.
    using JobNumbers = std::bitset<1000>;

    // Lists the folder again unless the last listing still stands (see
    // FileStamp::unchangedSince for the time step).
    void refresh(const FolderReader &reader, qint64 nowNs, qint64 timeStepNs);
    // Lists the folder, handing every name it holds also to `seen`.
    void list(const FolderReader &reader, qint64 nowNs, qint64 timeStepNs,
              const std::function<void(QByteArrayView)> &seen = {});

    // The numbers of the job cards "stem1", "stem2"... the folder holds; none
    // when it holds no card of the stem.
    const JobNumbers *jobNumbers(QByteArrayView stem) const;
    // Whether the folder holds the job card; false for any other file.
    bool contains(QByteArrayView name) const;
    static bool isJobCard(QByteArrayView name);

private:
    // The length of the number ending a job card's name; 0 for another name.
    static qsizetype numberLength(QByteArrayView name);

    bool m_listed = false;
    bool m_settled = false;
    FileStamp m_stamp;
    NameTable m_stems;
    std::vector<JobNumbers> m_numbers; // by the stem's number in m_stems
};
