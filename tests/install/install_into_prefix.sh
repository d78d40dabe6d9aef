# Installs the build tree given as the argument into the scratch prefix: the
# default components, then the debug information on request.
. "$(dirname "$0")/common.sh"
build=$1
rm -rf "${QV_PREFIX}" "${QV_WORK}"
"${CMAKE}" --install "${build}" --prefix "${QV_PREFIX}"
[ ! -e "${QV_PREFIX}/lib/debug" ] || fail "the debug information was installed without being asked for"
"${CMAKE}" --install "${build}" --prefix "${QV_PREFIX}" --component Debug
# What the installs list as installed, for the tree test (one path a line).
mkdir -p "${QV_WORK}"
for manifest in install_manifest.txt install_manifest_Debug.txt; do
  cat "${build}/${manifest}"
  echo
done >"${QV_WORK}/manifest.txt"
