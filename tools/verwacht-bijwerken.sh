#!/usr/bin/env bash
# Accepts the current report output as the expected file after a deliberate
# change of the report layout. Review the diff (git diff examples) before committing.
set -euo pipefail
build=${1:-build}
cmake --build "$build" --target tst_rapportagestap
RR_VERWACHT_BIJWERKEN=1 "$build/tests/report/tst_rapportagestap" rapportVanToernooiDrie
git --no-pager diff --stat -- examples
