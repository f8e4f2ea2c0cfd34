// Shared by the table packer and the game. It keeps the archives from casual editing, and protects nothing.
{ maskByte: 90, keySuffix: 'purr9lvs' }
