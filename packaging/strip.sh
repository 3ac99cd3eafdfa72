#!/bin/sh
# The package build's strip: as Debian's own packages are stripped, the compiler's
# version notes go too.
exec strip --remove-section=.comment --remove-section=.note "$@"
