/* SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
 * SPDX-License-Identifier: Apache-2.0
 *
 * The library the second user of the two-user race tries to have loaded in
 * the first user's JVM: when loaded, it adds a line with the user id it runs
 * as to the file MARKER (a macro), and does nothing else. */
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

__attribute__((constructor)) static void mark_loaded(void) {
  char line[32];
  int file = open(MARKER, O_WRONLY | O_CREAT | O_APPEND, 0666);
  if (file < 0) return;
  snprintf(line, sizeof line, "%u\n", (unsigned)getuid());
  if (write(file, line, strlen(line)) < 0) line[0] = '\0';
  close(file);
}
