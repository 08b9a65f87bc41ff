// Files named on the command line, read as the user typed them: a name whose
// bytes are not UTF-8 is opened by those bytes, not by the text they decode to.
#pragma once

#include "CliCommands.h"
#include "PreparedFile.h"

// Reads `argument` as a file of `kind` (see prepareFile).
PreparedFile prepareArgument(UploadKind kind, const QString& argument, const CliOptions& options);
