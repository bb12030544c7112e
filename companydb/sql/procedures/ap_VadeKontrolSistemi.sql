-- @params: @CARIKOD TEXT, @VADE INTEGER
-- The customer's overdue debt (S1): what he owes on invoices due more than VADE days ago, after
-- all his payments (payments settle the oldest debts first). Never below 0.
SET @SINIR = date(getdate(), '-' || ifnull(@VADE, 0) || ' days');
SELECT round(max(0, ifnull((SELECT sum(BORC) FROM TBLCAHAR WHERE CARI_KOD = @CARIKOD AND VADE_TARIHI < @SINIR), 0)
                    - ifnull((SELECT sum(ALACAK) FROM TBLCAHAR WHERE CARI_KOD = @CARIKOD), 0)), 2) AS S1;
