/* A library of the consumer's own, built as its project's default makes it. */
int own_part(void);
int own_part(void) { return 0; }
