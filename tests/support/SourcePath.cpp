/*
 * Prefixes a path with the checkout's folder, compiled in as a literal.
 */
#include "support/SourcePath.h"

QString sourcePath(const QString& relativePath)
{
    return QUARTELLO_SOURCE_DIR "/" + relativePath;
}
