# find_package(Quorvat5 VERSION) accepts this 5.13.0 for a request of the
# same major version up to 5.13.0, and refuses any other major version or a
# later minor one.
. "$(dirname "$0")/common.sh"
work=$(scratch package_version)
cases=(5:yes 5.0:yes 5.13:yes 5.13.0:yes 5.12.9:yes 5.13.1:no 5.14:no 6:no 4:no 4.99:no)
for case in "${cases[@]}"; do
  version=${case%%:*} want=${case##*:}
  mkdir -p "${work}/${version}"
  cat >"${work}/${version}/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(v NONE)
find_package(Quorvat5 ${version} QUIET PATHS "${QV_PREFIX}" NO_DEFAULT_PATH)
if(Quorvat5_FOUND AND TARGET Quorvat5::Quorvat5)
  message(STATUS "found: yes")
else()
  message(STATUS "found: no")
endif()
CMAKE
  "${CMAKE}" -S "${work}/${version}" -B "${work}/${version}/build" >"${work}/${version}.txt" 2>&1 ||
    { cat "${work}/${version}.txt"; fail "configure for ${version}"; }
  grep -q -- "-- found: ${want}$" "${work}/${version}.txt" ||
    fail "find_package(Quorvat5 ${version}): $(grep -- '-- found' "${work}/${version}.txt"), expected ${want}"
done
