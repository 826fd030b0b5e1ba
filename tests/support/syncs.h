#pragma once

namespace test {

/// How many files the calling thread has synced so far, with fsync or fdatasync: each is a wait for the disk.
int SyncsOnThisThread();

}  // namespace test
