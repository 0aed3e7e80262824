/*
 * SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
 * SPDX-License-Identifier: Apache-2.0
 *
 * The machine-dependent part of jni.h for 64-bit Windows, for building the
 * JNI library with MinGW-w64 on a machine whose JDK is for another
 * platform. The definitions are those of the Windows JNI ABI: methods
 * exported from the DLL with the stdcall convention (which x86-64 folds
 * into its one calling convention), jint a 32-bit long, jlong 64 bits.
 */
#ifndef SRG_WINDOWS_JNI_MD_H
#define SRG_WINDOWS_JNI_MD_H

#ifndef JNIEXPORT
#define JNIEXPORT __declspec(dllexport)
#endif
#define JNIIMPORT __declspec(dllimport)
#define JNICALL __stdcall

typedef long jint;
typedef long long jlong;
typedef signed char jbyte;

#endif
