#pragma once

#include "core/Seams.h"

#include <QString>

// The print system's queues (CUPS), reached through its own library when the program runs: Qt
// hands a job to them without asking whether it was taken, and with no way to withdraw it.
namespace PrintQueue
{
// Hands the drawn `job` to its queue; false with the print system's reason in `error` when the
// queue does not take it, or when there is no print system to take it.
bool Send(const Seams::PrintJob& job, QString* error);
} // namespace PrintQueue
