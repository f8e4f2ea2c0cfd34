// PENDING: the lists of sound files.
{}
