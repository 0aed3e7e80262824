# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0

# cmake -DTEMPLATE=NativeDigests.java.in -DOUTPUT=NativeDigests.java
#   -DPLATFORMS=p1,p2 -DLIBRARY_p1=FILE -DLIBRARY_p2=FILE -P WriteNativeDigests.cmake
# Writes the Java class that carries the SHA-256 of each native library the
# jar holds, which the loader checks the extracted copy against.
string(REPLACE "," ";" platforms "${PLATFORMS}")
set(SRG_NATIVE_DIGEST_CASES "")
set(SRG_NATIVE_PLATFORM_LIST "")
foreach(platform IN LISTS platforms)
  file(SHA256 "${LIBRARY_${platform}}" digest)
  string(APPEND SRG_NATIVE_DIGEST_CASES
    "      case \"${platform}\":\n        return \"${digest}\";\n")
  list(APPEND SRG_NATIVE_PLATFORM_LIST "\"${platform}\"")
endforeach()
string(REPLACE ";" ", " SRG_NATIVE_PLATFORM_LIST "${SRG_NATIVE_PLATFORM_LIST}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
